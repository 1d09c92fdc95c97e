#include "popups/window/TForm4.h"

#include "platform/ui/AccessibleObject.h"
#include "platform/ui/Palette.h"
#include "platform/ui/ResourceIds.h"
#include "platform/ui/StoredPictures.h"
#include "platform/ui/WindowScale.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/Utf16.h"
#include "settings/ProductAddresses.h"

namespace vandrel {

namespace {

constexpr ui::Colour kLight = ui::palette::AboutText;
// The picture's lower band, under the web link: the link shows its hover colour on it.
constexpr ui::Colour kBand = ui::palette::WindowBackground;

void DrawCentred(HDC dc, HFONT font, ui::Colour colour, const wchar_t* text, RECT area) {
  HGDIOBJ previous = SelectObject(dc, font);
  SetTextColor(dc, colour.rgb());
  DrawTextW(dc, text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
}

}  // namespace

std::unique_ptr<TForm4> TForm4::Create(HWND owner, AboutServices services) {
  return ui::MakeWhole(std::unique_ptr<TForm4>(new TForm4(owner, std::move(services))));
}

TForm4::TForm4(HWND owner, AboutServices services)
    : owner_(owner), services_(std::move(services)), Timer1_(*this, 1) {}

bool TForm4::build() {
  if (!createWindow({.className = L"TForm4",
                     .title = L"Vandrel 1.0",
                     .style = WS_POPUP,
                     .exStyle = WS_EX_LAYERED | WS_EX_NOACTIVATE,
                     .parent = owner_}))
    return false;
  applyAlpha();
  // Label2 paints the band's colour as its background, which looks like none; its text is set at each
  // showing and sizes it. Both are placed, and given their fonts, by ApplyScale.
  Label2_ = ui::LabelButton::Create({.parent = hwnd(),
                                     .bounds = {},
                                     .colours = {kLight, kBand},
                                     .hoverColours = ui::Colours{ui::palette::Box, kBand},
                                     .textFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX,
                                     .onClick = [this] { Label2Click(); },
                                     .readAsLink = true});
  Label4_ = ui::LabelButton::Create({.parent = hwnd(),
                                     .bounds = {},
                                     .caption = "Check for updates...",
                                     .colours = {kLight, ui::palette::Box},
                                     .onClick = [this] { Label4Click(); }});
  if (!Label2_ || !Label4_) return false;
  ApplyScale(ui::WindowScale(hwnd()));
  return true;
}

void TForm4::ApplyScale(DisplayScale scale) {
  layout_ = AboutLayoutAt(scale);
  // The labels let go of their old fonts before those are deleted.
  ui::UniqueFont font = win32::FontDescription{"Arial", layout_.fontHeight, FW_NORMAL}.create();
  ui::UniqueFont linkFont = win32::FontDescription{"Arial", layout_.fontHeight, FW_BOLD, true}.create();
  Label2_->setFont(linkFont.get());
  Label4_->setFont(font.get());
  font_ = std::move(font);
  linkFont_ = std::move(linkFont);
  nameFont_ = win32::FontDescription{"Arial", layout_.nameFontHeight, FW_BOLD}.create();
  versionFont_ = win32::FontDescription{"Arial", layout_.versionFontHeight, FW_NORMAL}.create();
  // The .ico's 256-pixel picture, drawn smaller: sharp at every scale up to 200 %.
  emblem_ = ui::LoadStoredIcon(VANDREL_ICON_PROGRAM, layout_.emblemSize);
  Label4_->setBounds({layout_.label4Left, layout_.label4Top, layout_.label4Right, layout_.label4Bottom});
  PlaceLabel2();
  win32::traced(SetWindowPos(hwnd(), nullptr, 0, 0, layout_.width, layout_.height,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE),
                L"SetWindowPos");
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void TForm4::PlaceLabel2() {
  SIZE extent{};
  HDC dc = GetDC(hwnd());
  HGDIOBJ previous = SelectObject(dc, linkFont_.get());
  const std::wstring text = win32::toUtf16(Label2_->caption());
  if (!GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent))
    win32::traceFailure(L"GetTextExtentPoint32W", GetLastError());
  SelectObject(dc, previous);
  ReleaseDC(hwnd(), dc);
  Label2_->setBounds(
      {layout_.label2Left, layout_.label2Top, layout_.label2Left + extent.cx, layout_.label2Top + extent.cy});
}

void TForm4::applyAlpha() {
  if (!SetLayeredWindowAttributes(hwnd(), 0, static_cast<BYTE>(Timer1Tag_.alpha()), LWA_ALPHA))
    win32::traceFailure(L"SetLayeredWindowAttributes", GetLastError());
}

void TForm4::Show() {
  if (IsWindowVisible(hwnd())) return;
  if (!placed_) {
    win32::traced(SetWindowPos(hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - layout_.width) / 2,
                               (GetSystemMetrics(SM_CYSCREEN) - layout_.height) / 2, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE),
                  L"SetWindowPos");
    placed_ = true;
  }
  FormShow();
  ShowWindow(hwnd(), SW_SHOWNA);
  ui::AnnounceAlert(hwnd());
}

void TForm4::FormShow() {
  Timer1Tag_.start(Fade::In);
  Timer1_.start(FadeTickMs);
  Label2_->setCaption(ReadProductAddresses(services_.registry).webPageText());
  PlaceLabel2();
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
  const AboutLayout& l = layout_;
  RECT picture{0, 0, l.width, l.height}, band{0, l.bandTop, l.width, l.height};
  ui::UniqueBrush grey(CreateSolidBrush(ui::palette::Box.rgb())), dark(CreateSolidBrush(kBand.rgb()));
  FillRect(dc, &picture, grey.get());
  FillRect(dc, &band, dark.get());
  if (emblem_)
    DrawIconEx(dc, (l.width - l.emblemSize) / 2, l.emblemTop, emblem_.get(), l.emblemSize, l.emblemSize, 0,
               nullptr, DI_NORMAL);
  SetBkMode(dc, TRANSPARENT);
  DrawCentred(dc, nameFont_.get(), ui::palette::BoxText, L"Vandrel", {0, l.nameTop, l.width, l.nameBottom});
  DrawCentred(dc, versionFont_.get(), ui::palette::VersionText, L"Version 1.001",
              {0, l.versionTop, l.width, l.versionBottom});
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
    case WM_DPICHANGED: {  // the system's suggested place on the new display, at the new size
      ApplyScale(ui::ScaleOfDpiChange(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      win32::traced(SetWindowPos(hwnd(), nullptr, suggested->left, suggested->top, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE),
                    L"SetWindowPos");
      return 0;
    }
    default:
      return PaintedWindow::handleMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel
