#include "platform/ui/Panel.h"

namespace vandrel::ui {

Panel::Panel(HWND parent, const RECT& bounds, COLORREF background) : background_(CreateSolidBrush(background)) {
  create({.className = L"VandrelPanel",
          .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
          .bounds = bounds,
          .parent = parent});
}

void Panel::bringToFront() { SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

LRESULT Panel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The window holding the pages gives their controls their colours.
  if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC)
    return SendMessageW(GetParent(hwnd()), message, wParam, lParam);
  if (message == WM_ERASEBKGND) {
    RECT client;
    GetClientRect(hwnd(), &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client, background_.get());
    return 1;
  }
  return Window::handleMessage(message, wParam, lParam);
}

}  // namespace vandrel::ui
