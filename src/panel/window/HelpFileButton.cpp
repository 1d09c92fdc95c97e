#include "panel/window/HelpFileButton.h"

#include "platform/ui/Palette.h"
#include "platform/ui/ResourceIds.h"
#include "platform/ui/StoredPictures.h"
#include "platform/win32/DebugTrace.h"

namespace vandrel {

std::unique_ptr<HelpFileButton> HelpFileButton::Create(HelpFileButtonArgs args) {
  return ui::MakeWhole(std::unique_ptr<HelpFileButton>(new HelpFileButton(std::move(args))));
}

bool HelpFileButton::setScale(DisplayScale scale) {
  constexpr struct {
    int rendering, picture, hover;
  } renderings[] = {{100, VANDREL_BITMAP_HELP, VANDREL_BITMAP_HELP_HOVER},
                    {150, VANDREL_BITMAP_HELP_150, VANDREL_BITMAP_HELP_HOVER_150},
                    {200, VANDREL_BITMAP_HELP_200, VANDREL_BITMAP_HELP_HOVER_200}};
  ui::UniqueBitmap picture, hover;
  for (const auto& each : renderings) {
    if (each.rendering != scale.storedRendering()) continue;
    picture = ui::LoadStoredBitmap(each.picture);
    hover = ui::LoadStoredBitmap(each.hover);
  }
  if (!picture || !hover) return false;  // the pictures shown so far stay
  picture_ = std::move(picture);
  hoverPicture_ = std::move(hover);
  if (hwnd()) InvalidateRect(hwnd(), nullptr, FALSE);
  return true;
}

bool HelpFileButton::build() {
  if (!setScale(scale_) || !background_.get()) return false;
  return createWindow({.className = L"VandrelHelpFileButton",
                       .style = WS_CHILD | WS_VISIBLE,
                       .bounds = bounds_,
                       .parent = parent_,
                       .cursor = IDC_HAND});
}

void HelpFileButton::click() {
  if (onClick_) onClick_(*this);
}

void HelpFileButton::setHovered(bool hovered) {
  if (hovered == hovered_) return;
  hovered_ = hovered;
  if (hovered) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
    if (!TrackMouseEvent(&track)) win32::traceFailure(L"TrackMouseEvent", GetLastError());
  }
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void HelpFileButton::Paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, background_.get());
  HBITMAP shown = showsHoverPicture() ? hoverPicture_.get() : picture_.get();
  BITMAP size{};
  GetObjectW(shown, sizeof size, &size);
  ui::BitmapCanvas canvas(shown);
  BitBlt(dc, (client.right - size.bmWidth) / 2, (client.bottom - size.bmHeight) / 2, size.bmWidth,
         size.bmHeight, canvas.dc(), 0, 0, SRCCOPY);
}

LRESULT HelpFileButton::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      setHovered(true);
      break;
    case WM_MOUSELEAVE:
      setHovered(false);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      pressed_ = message == WM_LBUTTONDOWN;
      InvalidateRect(hwnd(), nullptr, FALSE);
      break;
    default:
      break;
  }
  return PaintedButton::handleMessage(message, wParam, lParam);
}

}  // namespace vandrel
