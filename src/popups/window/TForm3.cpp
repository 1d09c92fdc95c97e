#include "popups/window/TForm3.h"

#include "platform/Error.h"
#include "platform/ui/AccessibleObject.h"
#include "platform/ui/AssociatedIcon.h"
#include "platform/ui/Palette.h"
#include "platform/ui/ResourceIds.h"
#include "platform/ui/StoredPictures.h"
#include "platform/ui/WindowScale.h"
#include "platform/win32/DebugTrace.h"
#include "popups/PopupAnnouncement.h"

namespace vandrel {

namespace {

constexpr UINT_PTR Timer1Id = 1;

// At the size it is shown: the .ico files hold 32, 48 and 64 pixels for 100, 150 and 200 %.
bool LoadStoredPicture(int id, int size, ui::UniqueIcon& icon) {
  icon = ui::LoadStoredIcon(id, size);
  return static_cast<bool>(icon);
}

}  // namespace

std::unique_ptr<TForm3> TForm3::Create(HWND owner, PopupDisplayTimes times) {
  return ui::MakeWhole(std::unique_ptr<TForm3>(new TForm3(owner, times)));
}

TForm3::TForm3(HWND owner, PopupDisplayTimes times)
    : owner_(owner), times_(times), Timer1_(*this, Timer1Id) {}

bool TForm3::build() {
  return createWindow({.className = L"TForm3",
                       .style = WS_POPUP,
                       .exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                       .parent = owner_}) &&
         ApplyScale(ui::WindowScale(hwnd()));
}

bool TForm3::ApplyScale(DisplayScale scale) {
  layout_ = PopupLayoutAt(scale);
  const int size = layout_.pictureSize;
  if (!LoadStoredPicture(VANDREL_ICON_HTML, size, HTMLIco_) ||
      !LoadStoredPicture(VANDREL_ICON_GOOGLE, size, GoogleIco_) ||
      !LoadStoredPicture(VANDREL_ICON_YAHOO, size, YahooIco_) ||
      !LoadStoredPicture(VANDREL_ICON_NEW, size, NewIco_))
    return false;
  win32::traced(SetWindowPos(hwnd(), nullptr, 0, 0, layout_.size, layout_.size,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE),
                L"SetWindowPos");
  return true;
}

void TForm3::SetStoredPicture(StoredPicture picture) {
  const ui::UniqueIcon* icons[] = {&HTMLIco_, &GoogleIco_, &YahooIco_, &NewIco_};
  constexpr PopupContent kContents[] = {PopupContent::WebAddress, PopupContent::GoogleSearch,
                                        PopupContent::YahooSearch, PopupContent::Imported};
  announcement_ = PopupAnnouncement(kContents[static_cast<int>(picture)]);
  ReplaceImage1(ui::palette::WindowBackground, icons[static_cast<int>(picture)]->get());
}

void TForm3::DrawIconOf(const std::string& path) {
  announcement_ = PopupAnnouncement(PopupContent::OpenedTarget, path);
  ui::UniqueIcon icon = ui::AssociatedIcon(path);
  ReplaceImage1(ui::palette::PictureBackground, icon.get());
}

void TForm3::ReplaceImage1(ui::Colour background, HICON icon) {
  HDC screen = GetDC(nullptr);
  const int size = layout_.pictureSize;
  Image1_.reset(CreateCompatibleBitmap(screen, size, size));
  ReleaseDC(nullptr, screen);
  if (!Image1_) throw Error("Cannot create the picture of the launch popup");
  ui::BitmapCanvas canvas(Image1_.get());
  RECT all{0, 0, size, size};
  ui::UniqueBrush fill(CreateSolidBrush(background.rgb()));
  FillRect(canvas.dc(), &all, fill.get());
  if (icon) DrawIconEx(canvas.dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void TForm3::Show(int mode) {
  Image1Tag_ = mode;
  if (IsWindowVisible(hwnd())) return;
  FormShow();
}

void TForm3::FormShow() {
  // The primary display's width in the program's own coordinates, so that the popup sits in the corner
  // also when the display is scaled.
  const int left = GetSystemMetrics(SM_CXSCREEN) - layout_.size;
  Timer1_.start(Image1Tag_ == 0 ? times_.shortMs : times_.longMs);
  win32::traced(SetWindowPos(hwnd(), HWND_TOPMOST, left, 0, layout_.size, layout_.size,
                             SWP_NOACTIVATE | SWP_SHOWWINDOW),
                L"SetWindowPos");
  ui::AnnounceAlert(hwnd());
}

void TForm3::Timer1Timer() {
  ShowWindow(hwnd(), SW_HIDE);
  Timer1_.stop();
}

void TForm3::Paint(HDC dc) {
  RECT all{0, 0, layout_.size, layout_.size};
  FillRect(dc, &all, background_.get());
  // Shape1: the hollow black outline, as many pixels thick as a hairline is at this scale.
  for (int i = 0; i < layout_.outline; ++i) {
    RECT ring{i, i, layout_.size - i, layout_.size - i};
    FrameRect(dc, &ring, outline_.get());
  }
  if (Image1_) {
    ui::BitmapCanvas picture(Image1_.get());
    BITMAP shown{};
    if (!GetObjectW(Image1_.get(), sizeof shown, &shown)) win32::traceFailure(L"GetObjectW", GetLastError());
    BitBlt(dc, layout_.pictureOffset, layout_.pictureOffset, shown.bmWidth, shown.bmHeight, picture.dc(), 0,
           0, SRCCOPY);
  }
}

LRESULT TForm3::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:  // hidden, never destroyed before the program ends
      Timer1Timer();
      return 0;
    case WM_TIMER:
      if (Timer1_.ticked(wParam)) Timer1Timer();
      return 0;
    case WM_DPICHANGED:  // at the corner of the display, at its new size
      ApplyScale(ui::ScaleOfDpiChange(wParam));
      if (IsWindowVisible(hwnd()))
        win32::traced(SetWindowPos(hwnd(), nullptr, GetSystemMetrics(SM_CXSCREEN) - layout_.size, 0, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE),
                      L"SetWindowPos");
      InvalidateRect(hwnd(), nullptr, FALSE);
      return 0;
    default:
      return PaintedWindow::handleMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel
