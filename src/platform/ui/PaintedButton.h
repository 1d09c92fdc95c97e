#pragma once
// A painted window that acts as a button: the mouse going down on it and up again inside it is a click.

#include "platform/ui/PaintedWindow.h"

namespace vandrel::ui {

class PaintedButton : public PaintedWindow {
 public:
  virtual void click() = 0;

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool pressed_ = false;
};

}  // namespace vandrel::ui
