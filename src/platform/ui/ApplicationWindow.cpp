#include "platform/ui/ApplicationWindow.h"

namespace vandrel::ui {

std::unique_ptr<ApplicationWindow> ApplicationWindow::Create() {
  return MakeWhole(std::unique_ptr<ApplicationWindow>(new ApplicationWindow()));
}

// No title: it is never shown, and nothing looking for the program's boxes by their caption should find it.
bool ApplicationWindow::build() {
  return createWindow({.className = L"VandrelApplication", .style = WS_POPUP});
}

LRESULT ApplicationWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (handler_ && handler_(message, wParam, lParam)) return 0;
  return Window::handleMessage(message, wParam, lParam);
}

}  // namespace vandrel::ui
