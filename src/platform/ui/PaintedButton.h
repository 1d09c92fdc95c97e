#pragma once
// A painted window that acts as a button: the mouse going down on it and up again inside it is a click,
// and so is a screen reader's default action.

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/PaintedWindow.h"

namespace vandrel::ui {

class PaintedButton : public PaintedWindow, public AccessibleSource {
 public:
  virtual void click() = 0;
  bool doAccessibleAction(std::optional<int> item) override;

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool pressed_ = false;
};

}  // namespace vandrel::ui
