#pragma once
// A plain child area filled with one colour; the pages of the manager panel are panels stacked in one
// place, the one brought to the top last being the one seen.

#include "platform/ui/GdiHandles.h"
#include "platform/ui/Window.h"

namespace vandrel::ui {

class Panel : public Window {
 public:
  Panel(HWND parent, const RECT& bounds, COLORREF background);

  void bringToFront();
  void setEnabled(bool enabled) { EnableWindow(hwnd(), enabled); }
  bool enabled() const { return IsWindowEnabled(hwnd()) != FALSE; }

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  UniqueBrush background_;
};

}  // namespace vandrel::ui
