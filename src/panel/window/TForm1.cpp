#include "panel/window/TForm1.h"

#include "panel/NotesText.h"
#include "platform/ui/Palette.h"
#include "platform/ui/WorkArea.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/Utf16.h"

namespace vandrel {

namespace {

RECT PageBounds(int width, int height) {
  return {0, TForm1::TitleHeight, width - TForm1::RightMargin, height};
}

}  // namespace

std::unique_ptr<TForm1> TForm1::Create(HWND owner, int barHeight) {
  return ui::MakeWhole(std::unique_ptr<TForm1>(new TForm1(owner, barHeight)));
}

TForm1::TForm1(HWND owner, int barHeight)
    : owner_(owner),
      barHeight_(barHeight),
      background_(CreateSolidBrush(ui::palette::WindowBackground)),
      titleStrip_(CreateSolidBrush(ui::palette::TitleStrip)),
      Panel2Font_(win32::FontDescription{"Arial", 11, FW_BOLD}.create()),
      Label4Font_(win32::FontDescription{"Arial", 13, FW_BOLD}.create()),
      Memo1Font_(win32::FontDescription{"Arial", 13, FW_NORMAL}.create()) {}

bool TForm1::build() {
  if (!createWindow({.className = L"TForm1",
                     .style = WS_POPUP | WS_CLIPCHILDREN,
                     .bounds = {0, 0, StartWidth, 400},
                     .parent = owner_}))
    return false;
  RECT client;
  GetClientRect(hwnd(), &client);
  RECT page = PageBounds(client.right, client.bottom);
  for (auto* panel : {&Panel3_, &Panel1_, &NotesPanel_, &cInfoPanel_}) {
    *panel =
        ui::Panel::Create({.parent = hwnd(), .bounds = page, .background = ui::palette::WindowBackground});
    if (!*panel) return false;
    (*panel)->setEnabled(false);
  }
  Memo1_ = ui::Memo::Create({.parent = NotesPanel_->hwnd(),
                             .bounds = {0, 0, page.right - page.left, page.bottom - page.top},
                             .colours = ui::Colours{ui::palette::Silver, ui::palette::Box},
                             .font = Memo1Font_.get()});
  Label4_ = ui::LabelButton::Create({.parent = hwnd(),
                                     .bounds = Label4Rect(),
                                     .caption = "x",
                                     .colours = {ui::palette::Silver, ui::palette::TitleStrip},
                                     .hoverColours = ui::Colours{ui::palette::White, ui::palette::TitleStrip},
                                     .font = Label4Font_.get(),
                                     .onClick = [this] { Label4Click(); }});
  if (!Memo1_ || !Label4_) return false;
  Dock();
  Layout();
  return true;
}

void TForm1::Dock() {
  RECT area = ui::PrimaryWorkArea();
  int top = area.top + barHeight_;
  win32::traced(
      SetWindowPos(hwnd(), nullptr, area.left, top, width_, area.bottom - top, SWP_NOZORDER | SWP_NOACTIVATE),
      L"SetWindowPos");
}

void TForm1::Layout() {
  RECT client;
  GetClientRect(hwnd(), &client);
  RECT page = PageBounds(client.right, client.bottom);
  for (ui::Panel* panel : {&*Panel3_, &*Panel1_, &*NotesPanel_, &*cInfoPanel_}) panel->setBounds(page);
  Memo1_->setBounds({0, 0, page.right - page.left, page.bottom - page.top});
  Label4_->setBounds(Label4Rect());
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void TForm1::OpenPage(const wchar_t* caption, ui::Panel& page) {
  Panel2Caption_ = caption;
  RECT strip{0, 0, width_, TitleHeight};
  InvalidateRect(hwnd(), &strip, TRUE);
  page.setEnabled(true);
  page.bringToFront();
  ShowWindow(hwnd(), SW_SHOW);
  win32::traced(SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), L"SetWindowPos");
  win32::traced(SetForegroundWindow(hwnd()), L"SetForegroundWindow");
}

void TForm1::OpenAddPage() { OpenPage(L"Add commands", *Panel3_); }

void TForm1::OpenEditPage() { OpenPage(L"Edit commands", *Panel1_); }

void TForm1::OpenNotesPage() {
  Memo1_->setReadOnly(false);
  OpenPage(L"notes", *NotesPanel_);
}

void TForm1::OpenHelpPage() {
  Memo1_->setReadOnly(true);
  OpenPage(L"list of all commands", *NotesPanel_);
}

void TForm1::OpenInfoPage() { OpenPage(L"computer info", *cInfoPanel_); }

void TForm1::Label4Click() {
  ShowWindow(hwnd(), SW_HIDE);
  for (ui::Panel* panel : {&*Panel1_, &*Panel3_, &*NotesPanel_, &*cInfoPanel_}) panel->setEnabled(false);
}

void TForm1::LoadNotes(const std::string& fileBytes) {
  Memo1_->setText(win32::ansiToUtf16(NotesEditorText(fileBytes)));
}

int TForm1::ShortcutListWidth() const {
  RECT page;
  GetClientRect(Panel1_->hwnd(), &page);
  return page.right;
}

RECT TForm1::Label4Rect() const {
  RECT client;
  GetClientRect(hwnd(), &client);
  return {client.right - CloseWidth, 0, client.right, TitleHeight};
}

void TForm1::Paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  RECT strip{0, 0, client.right, TitleHeight};
  FillRect(dc, &strip, titleStrip_.get());
  RECT margin{client.right - RightMargin, TitleHeight, client.right, client.bottom};
  FillRect(dc, &margin, background_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ui::palette::Silver);
  HGDIOBJ previous = SelectObject(dc, Panel2Font_.get());
  RECT caption{0, 0, client.right - 2 * CloseWidth, TitleHeight};
  DrawTextW(dc, Panel2Caption_.c_str(), -1, &caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_CLOSE:  // hidden as by its "x", never destroyed before the program ends
      Label4Click();
      return 0;
    default:
      if (ui::IsWorkAreaChange(message, wParam)) Dock();
      break;
  }
  return PaintedWindow::handleMessage(message, wParam, lParam);
}

}  // namespace vandrel
