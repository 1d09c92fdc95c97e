#include "popups/window/TForm3.h"

#include "platform/Error.h"
#include "platform/ui/AssociatedIcon.h"
#include "platform/ui/Palette.h"
#include "platform/ui/ResourceIds.h"
#include "platform/win32/DebugTrace.h"

namespace vandrel {

namespace {

constexpr COLORREF Background = ui::palette::WindowBackground;
constexpr UINT_PTR Timer1Id = 1;

bool LoadStoredPicture(int id, ui::UniqueIcon& icon) {
  icon.reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON,
                                           TForm3::PictureSize, TForm3::PictureSize, LR_DEFAULTCOLOR)));
  if (!icon) win32::traceFailure(L"LoadImageW", GetLastError());
  return static_cast<bool>(icon);
}

}  // namespace

std::unique_ptr<TForm3> TForm3::Create(HWND owner) {
  return ui::MakeWhole(std::unique_ptr<TForm3>(new TForm3(owner)));
}

TForm3::TForm3(HWND owner)
    : owner_(owner), background_(CreateSolidBrush(Background)), Timer1_(*this, Timer1Id) {}

bool TForm3::build() {
  return LoadStoredPicture(VANDREL_ICON_HTML, HTMLIco_) &&
         LoadStoredPicture(VANDREL_ICON_GOOGLE, GoogleIco_) &&
         LoadStoredPicture(VANDREL_ICON_YAHOO, YahooIco_) && LoadStoredPicture(VANDREL_ICON_NEW, NewIco_) &&
         createWindow({.className = L"TForm3",
                       .style = WS_POPUP,
                       .exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                       .bounds = {0, 0, Size, Size},
                       .parent = owner_});
}

void TForm3::SetStoredPicture(StoredPicture picture) {
  const ui::UniqueIcon* icons[] = {&HTMLIco_, &GoogleIco_, &YahooIco_, &NewIco_};
  ReplaceImage1(Background, icons[static_cast<int>(picture)]->get());
}

void TForm3::DrawIconOf(const std::string& path) {
  ui::UniqueIcon icon = ui::AssociatedIcon(path);
  ReplaceImage1(ui::palette::White, icon.get());
}

void TForm3::ReplaceImage1(COLORREF background, HICON icon) {
  HDC screen = GetDC(nullptr);
  Image1_.reset(CreateCompatibleBitmap(screen, PictureSize, PictureSize));
  ReleaseDC(nullptr, screen);
  if (!Image1_) throw Error("Cannot create the picture of the launch popup");
  ui::BitmapCanvas canvas(Image1_.get());
  RECT all{0, 0, PictureSize, PictureSize};
  ui::UniqueBrush fill(CreateSolidBrush(background));
  FillRect(canvas.dc(), &all, fill.get());
  if (icon) DrawIconEx(canvas.dc(), 0, 0, icon, PictureSize, PictureSize, 0, nullptr, DI_NORMAL);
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
  const int left = GetSystemMetrics(SM_CXSCREEN) - Size;
  Timer1_.start(Image1Tag_ == 0 ? ShortDisplayMs : LongDisplayMs);
  win32::traced(SetWindowPos(hwnd(), HWND_TOPMOST, left, 0, Size, Size, SWP_NOACTIVATE | SWP_SHOWWINDOW),
                L"SetWindowPos");
}

void TForm3::Timer1Timer() {
  ShowWindow(hwnd(), SW_HIDE);
  Timer1_.stop();
}

void TForm3::Paint(HDC dc) {
  RECT all{0, 0, Size, Size};
  FillRect(dc, &all, background_.get());
  // Shape1: the hollow black outline.
  FrameRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (Image1_) {
    ui::BitmapCanvas picture(Image1_.get());
    BitBlt(dc, 1, 1, PictureSize, PictureSize, picture.dc(), 0, 0, SRCCOPY);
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
    default:
      return PaintedWindow::handleMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel
