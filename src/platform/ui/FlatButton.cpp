#include "platform/ui/FlatButton.h"

#include "platform/ui/GdiHandles.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::unique_ptr<FlatButton> FlatButton::Create(const FlatButtonArgs& args) {
  return MakeWhole(std::unique_ptr<FlatButton>(new FlatButton(args)));
}

bool FlatButton::build() {
  return createChild({.className = L"BUTTON",
                      .parent = args_.parent,
                      .bounds = args_.bounds,
                      .style = BS_OWNERDRAW | WS_TABSTOP,
                      .caption = args_.caption,
                      .font = args_.font});
}

bool FlatButton::doAccessibleAction(std::optional<int> item) {
  if (item) return false;
  SendMessageW(hwnd(), BM_CLICK, 0, 0);
  return true;
}

void FlatButton::draw(const DRAWITEMSTRUCT& item) const {
  const Colours look = (item.itemState & ODS_SELECTED) ? args_.colours.swapped() : args_.colours;
  RECT face = item.rcItem;
  UniqueBrush fill(CreateSolidBrush(look.background.rgb()));
  FillRect(item.hDC, &face, fill.get());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, look.text.rgb());
  HGDIOBJ previous = SelectObject(item.hDC, args_.font ? args_.font : GetStockObject(DEFAULT_GUI_FONT));
  std::wstring caption = win32::toUtf16(args_.caption);
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &face,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(item.hDC, previous);
  if (item.itemState & ODS_FOCUS) {
    InflateRect(&face, -2, -2);
    DrawFocusRect(item.hDC, &face);
  }
}

std::optional<LRESULT> FlatButton::reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM:
      draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED && args_.onClick) args_.onClick(*this);
      return 0;
    default:
      return Control::reflectedMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel::ui
