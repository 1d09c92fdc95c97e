#include "platform/ui/Panel.h"

#include "platform/win32/DebugTrace.h"

namespace vandrel::ui {

std::unique_ptr<Panel> Panel::Create(const PanelArgs& args) {
  return MakeWhole(std::unique_ptr<Panel>(new Panel(args)));
}

bool Panel::build() {
  if (!background_.get()) return false;
  return createWindow(
      {.className = L"VandrelPanel",
       .style = WS_CHILD | (args_.visible ? WS_VISIBLE : 0u) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
       // Tab goes on into the panel's own controls.
       .exStyle = WS_EX_CONTROLPARENT,
       .bounds = args_.bounds,
       .parent = args_.parent});
}

void Panel::bringToFront() {
  if (!SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE))
    win32::traceFailure(L"SetWindowPos", GetLastError());
}

LRESULT Panel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_PRINTCLIENT draws what the screen shows, so that tests can read it back.
  if (message == WM_ERASEBKGND || message == WM_PRINTCLIENT) {
    RECT client;
    GetClientRect(hwnd(), &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client, background_.get());
    return 1;
  }
  return Window::handleMessage(message, wParam, lParam);
}

}  // namespace vandrel::ui
