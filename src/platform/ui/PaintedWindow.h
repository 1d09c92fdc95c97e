#pragma once
// A window that draws its whole client area itself: the background is never erased first (no flicker),
// and WM_PRINTCLIENT draws the same picture as WM_PAINT, so tests can read back what is on screen.

#include "platform/ui/Window.h"

namespace vandrel::ui {

class PaintedWindow : public Window {
 protected:
  virtual void Paint(HDC dc) = 0;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace vandrel::ui
