#include "platform/ui/Page.h"

namespace vandrel::ui {

bool Page::build() {
  if (!Panel::build() || !buildControls()) return false;
  layOutAtClientSize();
  return true;
}

void Page::setScale(DisplayScale scale) {
  scaleChanged(scale);
  layOutAtClientSize();
}

void Page::layOutAtClientSize() {
  RECT client;
  GetClientRect(hwnd(), &client);
  layOut(client.right, client.bottom);
}

LRESULT Page::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) {
    layOut(LOWORD(lParam), HIWORD(lParam));
    return 0;
  }
  return Panel::handleMessage(message, wParam, lParam);
}

}  // namespace vandrel::ui
