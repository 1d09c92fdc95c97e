#include "platform/ui/LabelButton.h"

#include "platform/ui/Palette.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::unique_ptr<LabelButton> LabelButton::Create(const LabelButtonArgs& args) {
  return MakeWhole(std::unique_ptr<LabelButton>(new LabelButton(args)));
}

bool LabelButton::build() {
  if (args_.keyboardProxy) {
    // Under the label, at its left edge: the label covers it, the tab order reaches it.
    RECT under{args_.bounds.left, args_.bounds.top, args_.bounds.left, args_.bounds.bottom};
    proxy_ = KeyboardProxy::Create({.parent = args_.parent,
                                    .bounds = under,
                                    .onFocusChange = [this](bool focused) { setProxyFocused(focused); },
                                    .onEnter = [this] { click(); },
                                    .standsFor = [this] { return accessibleSelf(); }});
    if (!proxy_) return false;
  }
  return createWindow({.className = L"VandrelLabelButton",
                       .style = WS_CHILD | WS_VISIBLE,
                       .bounds = args_.bounds,
                       .parent = args_.parent,
                       .cursor = IDC_HAND});
}

void LabelButton::setCaption(const std::string& caption) {
  args_.caption = caption;
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void LabelButton::click() {
  if (args_.onClick) args_.onClick(*this);
}

AccessibleItem LabelButton::accessibleSelf() const {
  AccessibleItem item = ButtonItem(args_.caption);
  if (args_.readAsLink) item.role = AccessibleRole::Link;
  return item;
}

void LabelButton::setMouseOver(bool over) {
  if (over == mouseOver_) return;
  mouseOver_ = over;
  if (over) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
    if (!TrackMouseEvent(&track)) win32::traceFailure(L"TrackMouseEvent", GetLastError());
  }
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void LabelButton::setProxyFocused(bool focused) {
  proxyFocused_ = focused;
  InvalidateRect(hwnd(), nullptr, FALSE);
}

Colours LabelButton::look() const {
  if (!hovered()) return args_.colours;
  // High contrast shows a hovered button as the user's scheme shows a selection.
  if (CurrentPalette().highContrast()) return {palette::SelectionText, palette::Selection};
  return args_.hoverColours.value_or(args_.colours.swapped());
}

void LabelButton::Paint(HDC dc) {
  const Colours look = this->look();
  RECT client;
  GetClientRect(hwnd(), &client);
  UniqueBrush fill(CreateSolidBrush(look.background.rgb()));
  FillRect(dc, &client, fill.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.text.rgb());
  HGDIOBJ previous = SelectObject(dc, args_.font ? args_.font : GetStockObject(DEFAULT_GUI_FONT));
  std::wstring caption = win32::toUtf16(args_.caption);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &client, args_.textFormat);
  SelectObject(dc, previous);
}

LRESULT LabelButton::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      setMouseOver(true);
      return 0;
    case WM_MOUSELEAVE:
      setMouseOver(false);
      return 0;
    case WM_SETFONT:  // drawn in it from now on: a font for another display scale, say
      args_.font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(hwnd(), nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(args_.font);
    default:
      return PaintedButton::handleMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel::ui
