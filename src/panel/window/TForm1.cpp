#include "panel/window/TForm1.h"

#include "commandbar/BarLayout.h"
#include "platform/Error.h"
#include "platform/ui/Palette.h"
#include "platform/ui/WindowScale.h"
#include "platform/ui/WorkArea.h"
#include "platform/win32/FontDescription.h"

namespace vandrel {

namespace {

RECT PageBounds(const PanelLayout& layout, int width, int height) {
  return {0, layout.titleHeight, width - layout.rightMargin, height};
}

// Line ends as the edit control needs them: each CR, LF or CR LF becomes CR LF.
std::wstring WithCrLf(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' || text[i] == L'\n') {
      if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      out += L"\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::wstring FromAnsi(const std::string& bytes) {
  if (bytes.empty()) return {};
  int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), n);
  return text;
}

}  // namespace

TForm1::TForm1(HWND owner)
    : background_(CreateSolidBrush(ui::palette::WindowBackground)),
      titleStrip_(CreateSolidBrush(ui::palette::TitleStrip)),
      memoBackground_(CreateSolidBrush(ui::palette::Box)) {
  create({.className = L"TForm1",
          .style = WS_POPUP | WS_CLIPCHILDREN,
          .bounds = {0, 0, layout_.startWidth, 400},
          .parent = owner});
  RECT client;
  GetClientRect(hwnd(), &client);
  RECT page = PageBounds(layout_, client.right, client.bottom);
  for (auto* panel : {&Panel3_, &Panel1_, &NotesPanel_, &cInfoPanel_}) {
    panel->emplace(hwnd(), page, ui::palette::WindowBackground);
    (*panel)->setEnabled(false);
  }
  Memo1_ =
      CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 0,
                      0, page.right - page.left, page.bottom - page.top, NotesPanel_->hwnd(), nullptr,
                      GetModuleHandleW(nullptr), nullptr);
  if (!Memo1_) throw Error("Cannot create the notes editor");
  ApplyScale(ui::WindowScale(hwnd()));
}

void TForm1::ApplyScale(DisplayScale scale) {
  const DisplayScale previous = scale_;
  scale_ = scale;
  layout_ = PanelLayoutAt(scale);
  width_ = width_ == 0 ? layout_.startWidth : width_ * scale.dpi() / previous.dpi();
  barHeight_ = BarLayoutAt(scale).closedHeight;
  Panel2Font_ = win32::FontDescription{"Arial", layout_.captionFontHeight, FW_BOLD}.create();
  Label4Font_ = win32::FontDescription{"Arial", layout_.closeFontHeight, FW_BOLD}.create();
  // The notes editor lets go of its old font before that is deleted.
  ui::UniqueFont memoFont = win32::FontDescription{"Arial", layout_.memoFontHeight, FW_NORMAL}.create();
  SendMessageW(Memo1_, WM_SETFONT, reinterpret_cast<WPARAM>(memoFont.get()), TRUE);
  Memo1Font_ = std::move(memoFont);
  Dock();
  Layout();
}

void TForm1::Dock() {
  RECT area = ui::PrimaryWorkArea();
  int top = area.top + barHeight_;
  SetWindowPos(hwnd(), nullptr, area.left, top, width_, area.bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::Layout() {
  if (!Memo1_) return;  // still being created
  RECT client;
  GetClientRect(hwnd(), &client);
  RECT page = PageBounds(layout_, client.right, client.bottom);
  for (ui::Panel* panel : {&*Panel3_, &*Panel1_, &*NotesPanel_, &*cInfoPanel_})
    SetWindowPos(panel->hwnd(), nullptr, page.left, page.top, page.right - page.left, page.bottom - page.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(Memo1_, nullptr, 0, 0, page.right - page.left, page.bottom - page.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void TForm1::OpenPage(const wchar_t* caption, ui::Panel& page) {
  Panel2Caption_ = caption;
  RECT strip{0, 0, width_, layout_.titleHeight};
  InvalidateRect(hwnd(), &strip, TRUE);
  page.setEnabled(true);
  page.bringToFront();
  ShowWindow(hwnd(), SW_SHOW);
  SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(hwnd());
}

void TForm1::OpenAddPage() { OpenPage(L"Add commands", *Panel3_); }

void TForm1::OpenEditPage() { OpenPage(L"Edit commands", *Panel1_); }

void TForm1::OpenNotesPage() {
  SendMessageW(Memo1_, EM_SETREADONLY, FALSE, 0);
  OpenPage(L"notes", *NotesPanel_);
}

void TForm1::OpenHelpPage() {
  SendMessageW(Memo1_, EM_SETREADONLY, TRUE, 0);
  OpenPage(L"list of all commands", *NotesPanel_);
}

void TForm1::OpenInfoPage() { OpenPage(L"computer info", *cInfoPanel_); }

void TForm1::Label4Click() {
  ShowWindow(hwnd(), SW_HIDE);
  for (ui::Panel* panel : {&*Panel1_, &*Panel3_, &*NotesPanel_, &*cInfoPanel_}) panel->setEnabled(false);
}

void TForm1::LoadNotes(const std::string& fileBytes) {
  SetWindowTextW(Memo1_, WithCrLf(FromAnsi(fileBytes)).c_str());
}

int TForm1::ShortcutListWidth() const {
  RECT page;
  GetClientRect(Panel1_->hwnd(), &page);
  return page.right;
}

RECT TForm1::Label4Rect() const {
  RECT client;
  GetClientRect(hwnd(), &client);
  return {client.right - layout_.closeWidth, 0, client.right, layout_.titleHeight};
}

void TForm1::SetLabel4Hovered(bool hovered) {
  if (hovered == Label4Hovered_) return;
  Label4Hovered_ = hovered;
  RECT label = Label4Rect();
  InvalidateRect(hwnd(), &label, TRUE);
  if (hovered) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
    TrackMouseEvent(&track);
  }
}

void TForm1::Paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  RECT strip{0, 0, client.right, layout_.titleHeight};
  FillRect(dc, &strip, titleStrip_.get());
  RECT margin{client.right - layout_.rightMargin, layout_.titleHeight, client.right, client.bottom};
  FillRect(dc, &margin, background_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ui::palette::Silver);
  HGDIOBJ previous = SelectObject(dc, Panel2Font_.get());
  RECT caption{0, 0, client.right - 2 * layout_.closeWidth, layout_.titleHeight};
  DrawTextW(dc, Panel2Caption_.c_str(), -1, &caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, Label4Font_.get());
  SetTextColor(dc, Label4Hovered_ ? ui::palette::White : ui::palette::Silver);
  RECT label = Label4Rect();
  DrawTextW(dc, L"x", 1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, previous);
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_DPICHANGED:  // moved to a display of another scale: docked again there, laid out anew
      ApplyScale(ui::ScaleOfDpiChange(wParam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:  // a read-only edit asks for this one
      if (reinterpret_cast<HWND>(lParam) != Memo1_) break;
      SetTextColor(reinterpret_cast<HDC>(wParam), ui::palette::Silver);
      SetBkColor(reinterpret_cast<HDC>(wParam), ui::palette::Box);
      return reinterpret_cast<LRESULT>(memoBackground_.get());
    case WM_MOUSEMOVE: {
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      RECT label = Label4Rect();
      SetLabel4Hovered(PtInRect(&label, at) != FALSE);
      return 0;
    }
    case WM_CLOSE:  // hidden as by its "x", never destroyed before the program ends
      Label4Click();
      return 0;
    case WM_MOUSELEAVE:
      SetLabel4Hovered(false);
      return 0;
    case WM_SETCURSOR: {
      POINT at;
      GetCursorPos(&at);
      ScreenToClient(hwnd(), &at);
      RECT label = Label4Rect();
      if (LOWORD(lParam) == HTCLIENT && PtInRect(&label, at)) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    }
    case WM_LBUTTONUP: {
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      RECT label = Label4Rect();
      if (PtInRect(&label, at)) Label4Click();
      return 0;
    }
    default:
      if (ui::IsWorkAreaChange(message, wParam)) Dock();
      break;
  }
  return PaintedWindow::handleMessage(message, wParam, lParam);
}

}  // namespace vandrel
