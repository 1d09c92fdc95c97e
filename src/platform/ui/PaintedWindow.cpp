#include "platform/ui/PaintedWindow.h"

#include "platform/ui/GdiHandles.h"

namespace vandrel::ui {

LRESULT PaintedWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PaintScope paint(hwnd());
      Paint(paint.dc());
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return Window::handleMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel::ui
