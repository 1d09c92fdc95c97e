#include "platform/ui/PictureButton.h"

namespace vandrel::ui {

std::unique_ptr<PictureButton> PictureButton::Create(const PictureButtonArgs& args) {
  return MakeWhole(std::unique_ptr<PictureButton>(new PictureButton(args)));
}

bool PictureButton::build() {
  if (!background_.get()) return false;
  if (!createWindow({.className = L"VandrelPictureButton",
                     .style = WS_CHILD | WS_VISIBLE,
                     .bounds = args_.bounds,
                     .parent = args_.parent}))
    return false;
  if (!args_.hint.empty()) hint_ = HoverHint::Create(hwnd(), args_.hint);
  return args_.hint.empty() || hint_;
}

void PictureButton::setPicture(HICON picture) {
  args_.picture = picture;
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void PictureButton::setPicture(HICON picture, int pictureSize) {
  args_.pictureSize = pictureSize;
  setPicture(picture);
}

void PictureButton::click() {
  if (args_.onClick) args_.onClick(*this);
}

AccessibleItem PictureButton::accessibleSelf() const {
  return PictureItem(args_.name.empty() ? args_.hint : args_.name, static_cast<bool>(args_.onClick));
}

LRESULT PictureButton::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
    SetCursor(LoadCursorW(nullptr, args_.cursor));
    return TRUE;
  }
  return PaintedButton::handleMessage(message, wParam, lParam);
}

void PictureButton::Paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, background_.get());
  if (args_.picture)
    DrawIconEx(dc, 0, 0, args_.picture, args_.pictureSize, args_.pictureSize, 0, nullptr, DI_NORMAL);
}

}  // namespace vandrel::ui
