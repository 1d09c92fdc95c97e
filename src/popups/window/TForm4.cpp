#include "popups/window/TForm4.h"

#include "commandbar/ProductAddresses.h"
#include "platform/ui/Palette.h"
#include "platform/ui/ResourceIds.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/Utf16.h"

namespace vandrel {

namespace {

constexpr COLORREF kLight = RGB(0xD6, 0xD6, 0xD6);
// The picture's lower band, under the web link: the link shows its hover colour on it.
constexpr COLORREF kBand = ui::palette::WindowBackground;
constexpr int kBandTop = 356;
constexpr int kEmblemSize = 128;

void DrawCentred(HDC dc, HFONT font, COLORREF colour, const wchar_t* text, RECT area) {
  HGDIOBJ previous = SelectObject(dc, font);
  SetTextColor(dc, colour);
  DrawTextW(dc, text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
}

}  // namespace

std::unique_ptr<TForm4> TForm4::Create(HWND owner, AboutServices services) {
  return ui::MakeWhole(std::unique_ptr<TForm4>(new TForm4(owner, std::move(services))));
}

TForm4::TForm4(HWND owner, AboutServices services)
    : owner_(owner),
      services_(std::move(services)),
      font_(win32::FontDescription{"Arial", 13, FW_NORMAL}.create()),
      linkFont_(win32::FontDescription{"Arial", 13, FW_BOLD, true}.create()),
      nameFont_(win32::FontDescription{"Arial", 56, FW_BOLD}.create()),
      versionFont_(win32::FontDescription{"Arial", 16, FW_NORMAL}.create()),
      emblem_(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(VANDREL_ICON_PROGRAM),
                                            IMAGE_ICON, kEmblemSize, kEmblemSize, LR_DEFAULTCOLOR))),
      Timer1_(*this, 1) {
  if (!emblem_) win32::traceFailure(L"LoadImageW(emblem)", GetLastError());
}

bool TForm4::build() {
  if (!createWindow({.className = L"TForm4",
                     .title = L"Vandrel 1.0",
                     .style = WS_POPUP,
                     .exStyle = WS_EX_LAYERED,
                     .bounds = {0, 0, Width, Height},
                     .parent = owner_}))
    return false;
  applyAlpha();
  // Label2 paints the band's colour as its background, which looks like none; its text is set at each
  // showing and sizes it.
  Label2_ = ui::LabelButton::Create({.parent = hwnd(),
                                     .bounds = {Label2Place.x, Label2Place.y, Label2Place.x, Label2Place.y},
                                     .colours = {kLight, kBand},
                                     .hoverColours = ui::Colours{ui::palette::Box, kBand},
                                     .font = linkFont_.get(),
                                     .textFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX,
                                     .onClick = [this] { Label2Click(); }});
  Label4_ = ui::LabelButton::Create({.parent = hwnd(),
                                     .bounds = Label4Bounds,
                                     .caption = "Check for updates...",
                                     .colours = {kLight, ui::palette::Box},
                                     .font = font_.get(),
                                     .onClick = [this] { Label4Click(); }});
  return Label2_ && Label4_;
}

void TForm4::applyAlpha() {
  if (!SetLayeredWindowAttributes(hwnd(), 0, static_cast<BYTE>(Timer1Tag_.alpha()), LWA_ALPHA))
    win32::traceFailure(L"SetLayeredWindowAttributes", GetLastError());
}

void TForm4::Show() {
  if (IsWindowVisible(hwnd())) return;
  if (!placed_) {
    win32::traced(SetWindowPos(hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - Width) / 2,
                               (GetSystemMetrics(SM_CYSCREEN) - Height) / 2, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE),
                  L"SetWindowPos");
    placed_ = true;
  }
  FormShow();
  ShowWindow(hwnd(), SW_SHOW);
}

void TForm4::FormShow() {
  Timer1Tag_.start(Fade::In);
  Timer1_.start(FadeTickMs);
  const std::string link = ReadProductAddresses(services_.registry).webPageText();
  Label2_->setCaption(link);
  SIZE extent{};
  HDC dc = GetDC(hwnd());
  HGDIOBJ previous = SelectObject(dc, linkFont_.get());
  const std::wstring text = win32::toUtf16(link);
  if (!GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent))
    win32::traceFailure(L"GetTextExtentPoint32W", GetLastError());
  SelectObject(dc, previous);
  ReleaseDC(hwnd(), dc);
  Label2_->setBounds({Label2Place.x, Label2Place.y, Label2Place.x + extent.cx, Label2Place.y + extent.cy});
}

void TForm4::Label2Click() {
  services_.shell.execute(
      {hwnd(), nullptr, ReadProductAddresses(services_.registry).webPage(), "", SW_SHOWNORMAL});
  Image1Click();
}

// The box stays as it is while the check's boxes are open, and fades out once they are closed.
void TForm4::Label4Click() {
  services_.updateCheck([this] { Image1Click(); });
}

void TForm4::Paint(HDC dc) { drawImage1(dc); }

// Our artwork: the emblem, the product's name and version on grey.
void TForm4::drawImage1(HDC dc) {
  RECT picture{0, 0, Width, Height}, band{0, kBandTop, Width, Height};
  ui::UniqueBrush grey(CreateSolidBrush(ui::palette::Box)), dark(CreateSolidBrush(kBand));
  FillRect(dc, &picture, grey.get());
  FillRect(dc, &band, dark.get());
  DrawIconEx(dc, (Width - kEmblemSize) / 2, 44, emblem_.get(), kEmblemSize, kEmblemSize, 0, nullptr,
             DI_NORMAL);
  SetBkMode(dc, TRANSPARENT);
  DrawCentred(dc, nameFont_.get(), ui::palette::BoxText, L"Vandrel", {0, 186, Width, 250});
  DrawCentred(dc, versionFont_.get(), RGB(0xA0, 0xA0, 0xA0), L"Version 1.001", {0, 252, Width, 276});
}

void TForm4::Image1Click() {
  Timer1Tag_.start(Fade::Out);
  Timer1_.start(FadeTickMs);
}

void TForm4::Timer1Timer() {
  FadeState::Tick tick = Timer1Tag_.tick();
  if (tick.alphaChanged) applyAlpha();
  if (tick.stopTimer) Timer1_.stop();
  if (tick.hide) ShowWindow(hwnd(), SW_HIDE);
}

LRESULT TForm4::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:  // hidden, never destroyed before the program ends
      Timer1_.stop();
      Timer1Tag_.stop();
      ShowWindow(hwnd(), SW_HIDE);
      return 0;
    case WM_TIMER:
      if (Timer1_.ticked(wParam)) Timer1Timer();
      return 0;
    case WM_LBUTTONUP:
      Image1Click();
      return 0;
    default:
      return PaintedWindow::handleMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel
