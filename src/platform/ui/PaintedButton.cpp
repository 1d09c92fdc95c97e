#include "platform/ui/PaintedButton.h"

namespace vandrel::ui {

bool PaintedButton::doAccessibleAction(std::optional<int> item) {
  if (item) return false;
  click();
  return true;
}

LRESULT PaintedButton::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      pressed_ = true;
      SetCapture(hwnd());
      return 0;
    case WM_LBUTTONUP: {
      const bool wasPressed = pressed_;
      pressed_ = false;
      if (GetCapture() == hwnd()) ReleaseCapture();
      RECT client;
      GetClientRect(hwnd(), &client);
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (wasPressed && PtInRect(&client, at)) click();
      return 0;
    }
    case WM_CAPTURECHANGED:
      pressed_ = false;
      return 0;
    default:
      return PaintedWindow::handleMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel::ui
