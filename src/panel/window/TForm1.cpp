#include "panel/window/TForm1.h"

#include "platform/Error.h"
#include "platform/ui/DroppedFiles.h"
#include "platform/ui/Palette.h"
#include "platform/ui/WindowScale.h"
#include "platform/ui/WorkArea.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"
#include "store/PathChecks.h"

namespace vandrel {

namespace {

RECT PageBounds(const PanelLayout& layout, int width, int height) {
  return {0, layout.titleHeight, width - layout.rightMargin, height};
}

}  // namespace

std::unique_ptr<TForm1> TForm1::Create(HWND owner, PanelServices services) {
  return ui::MakeWhole(std::unique_ptr<TForm1>(new TForm1(owner, services)));
}

TForm1::TForm1(HWND owner, PanelServices services) : owner_(owner), services_(services) {}

bool TForm1::build() {
  if (!createWindow({.className = L"TForm1",
                     .style = WS_POPUP | WS_CLIPCHILDREN,
                     // Tab walks the pages' controls; files dropped from the shell arrive here.
                     .exStyle = WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES,
                     .bounds = {0, 0, layout_.startWidth, 400},
                     .parent = owner_}))
    return false;
  scale_ = ui::WindowScale(hwnd());
  layout_ = PanelLayoutAt(scale_);
  width_ = layout_.startWidth;
  MakeFonts();
  Dock();
  const ui::Colours title{ui::palette::Silver, ui::palette::TitleStrip};
  Label4_ = ui::LabelButton::Create({.parent = hwnd(),
                                     .bounds = Label4Rect(),
                                     .caption = "x",
                                     .colours = title,
                                     .hoverColours = ui::Colours{ui::palette::White, ui::palette::TitleStrip},
                                     .font = Label4Font_.get(),
                                     .onClick = [this] { Label4Click(); }});
  // No hover look of its own: the hovered colours are the plain ones.
  Label5_ = ui::LabelButton::Create({.parent = hwnd(),
                                     .bounds = Label5Rect(),
                                     .caption = "\xE2\x86\x94",  // a two-headed arrow: wider or narrower
                                     .colours = title,
                                     .hoverColours = title,
                                     .font = Label5Font_.get(),
                                     .onClick = [this] { Label5Click(); }});
  if (!Label4_ || !Label5_) return false;
  Layout();
  return true;
}

template <class P>
P& TForm1::MadePage(std::unique_ptr<P>& page) {
  if (page) return *page;
  RECT client;
  GetClientRect(hwnd(), &client);
  page = P::Create({.parent = hwnd(),
                    .bounds = PageBounds(layout_, client.right, client.bottom),
                    .scale = scale_,
                    .services = services_});
  if (!page) throw Error("Cannot create a window");
  page->setEnabled(false);
  pages_.push_back(page.get());
  return *page;
}

AddPage& TForm1::addPage() { return MadePage(Panel3_); }

EditPage& TForm1::editPage() {
  if (Panel1_) return *Panel1_;
  EditPage& page = MadePage(Panel1_);
  page.setFillLater([this] { listFill_.start(1); });
  page.ShowLists(lists_);
  return page;
}

NotesPage& TForm1::notesPage() {
  if (NotesPanel_) return *NotesPanel_;
  NotesPage& page = MadePage(NotesPanel_);
  if (notesLoaded_) page.LoadNotes();
  return page;
}

InfoPage& TForm1::infoPage() { return MadePage(cInfoPanel_); }

void TForm1::MakeFonts() {
  Panel2Font_ = win32::FontDescription{"Arial", layout_.captionFontHeight, FW_BOLD}.create();
  Label4Font_ = win32::FontDescription{"Arial", layout_.closeFontHeight, FW_BOLD}.create();
  Label5Font_ = win32::FontDescription{"Arial", layout_.closeFontHeight, FW_BOLD}.create();
}

void TForm1::ApplyScale(DisplayScale scale) {
  width_ = width_ * scale.dpi() / scale_.dpi();
  scale_ = scale;
  layout_ = PanelLayoutAt(scale);
  // The labels let go of their old fonts before those are deleted.
  const ui::UniqueFont label4Font = std::move(Label4Font_), label5Font = std::move(Label5Font_);
  MakeFonts();
  Label4_->setFont(Label4Font_.get());
  Label5_->setFont(Label5Font_.get());
  for (ui::Page* page : pages_) page->setScale(scale);
  Dock();
  Layout();
}

void TForm1::Dock() {
  RECT area = ui::PrimaryWorkArea();
  int top = area.top + layout_.top;
  win32::traced(
      SetWindowPos(hwnd(), nullptr, area.left, top, width_, area.bottom - top, SWP_NOZORDER | SWP_NOACTIVATE),
      L"SetWindowPos");
}

void TForm1::Layout() {
  RECT client;
  GetClientRect(hwnd(), &client);
  const RECT bounds = PageBounds(layout_, client.right, client.bottom);
  for (ui::Page* page : pages_) page->setBounds(bounds);
  Label4_->setBounds(Label4Rect());
  Label5_->setBounds(Label5Rect());
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void TForm1::OpenPage(const wchar_t* caption, ui::Page& page) {
  Panel2Caption_ = caption;
  RECT strip{0, 0, width_, layout_.titleHeight};
  InvalidateRect(hwnd(), &strip, TRUE);
  page.setEnabled(true);
  // Only the pages opened since the window was last closed are shown: one behind the front page stays
  // within reach of Tab, as an enabled page does, and a page nobody can reach costs no drawing.
  page.bringToFront();
  page.setVisible(true);
  // Shown and raised in one move: each move makes every control shown answer for its frame and
  // background again.
  win32::traced(SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW),
                L"SetWindowPos");
  win32::traced(SetForegroundWindow(hwnd()), L"SetForegroundWindow");
}

void TForm1::OpenAddPage() {
  AddPage& page = addPage();
  page.ClearAddPanel();
  OpenPage(L"Add commands", page);
  SetFocus(page.Edit1().hwnd());
}

void TForm1::OpenEditPage() {
  EditPage& page = editPage();
  page.Open();
  OpenPage(L"Edit commands", page);
  SetFocus(page.LabeledEdit3().hwnd());
}

void TForm1::OpenNotesPage() {
  NotesPage& page = notesPage();
  page.ShowNotes();
  OpenPage(L"notes", page);
}

void TForm1::OpenHelpPage() {
  NotesPage& page = notesPage();
  page.ShowHelp();
  OpenPage(L"list of all commands", page);
}

void TForm1::OpenInfoPage() {
  InfoPage& page = infoPage();
  page.Fill();
  OpenPage(L"computer info", page);
}

void TForm1::Label4Click() {
  ShowWindow(hwnd(), SW_HIDE);
  for (ui::Page* page : pages_) {
    page->setEnabled(false);
    page->setVisible(false);
  }
  if (NotesPanel_) NotesPanel_->Closing();
}

void TForm1::Label5Click() {
  width_ = width_ > layout_.narrowWidth ? layout_.narrowWidth : GetSystemMetrics(SM_CXVIRTUALSCREEN);
  Dock();
}

void TForm1::TakeDroppedFile(const std::string& path) {
  addPage().TakeDroppedPath(store::GetTarget(services_.links, path));
}

void TForm1::ShowLists(const store::LoadResult& lists) {
  if (Panel1_)
    Panel1_->ShowLists(lists);
  else if (lists.findBoxWords)
    lists_.findBoxWords = lists.findBoxWords;
}

void TForm1::LoadNotes() {
  notesLoaded_ = true;
  if (NotesPanel_) NotesPanel_->LoadNotes();
}

void TForm1::NotesFileChanged() {
  if (NotesPanel_) NotesPanel_->NotesFileChanged();
}

RECT TForm1::Label4Rect() const {
  RECT client;
  GetClientRect(hwnd(), &client);
  return {client.right - layout_.closeWidth, 0, client.right, layout_.titleHeight};
}

RECT TForm1::Label5Rect() const {
  RECT close = Label4Rect();
  return {close.left - layout_.closeWidth, 0, close.left, layout_.titleHeight};
}

void TForm1::Paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  RECT strip{0, 0, client.right, layout_.titleHeight};
  FillRect(dc, &strip, titleStrip_.get());
  RECT margin{client.right - layout_.rightMargin, layout_.titleHeight, client.right, client.bottom};
  FillRect(dc, &margin, background_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ui::palette::Silver.rgb());
  HGDIOBJ previous = SelectObject(dc, Panel2Font_.get());
  RECT caption{0, 0, client.right - 2 * layout_.closeWidth, layout_.titleHeight};
  DrawTextW(dc, Panel2Caption_.c_str(), -1, &caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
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
    case WM_TIMER:
      // Ticks come only when no other message waits: the list fills while the user does nothing.
      if (!listFill_.ticked(wParam)) break;
      if (!Panel1_->FillSome()) listFill_.stop();
      return 0;
    case WM_CLOSE:  // hidden as by its "x", never destroyed before the program ends
      Label4Click();
      return 0;
    case WM_DROPFILES: {
      // Only the first file counts; the page in front stays in front.
      std::string path = ui::FirstDroppedFile(reinterpret_cast<HDROP>(wParam));
      if (!path.empty()) TakeDroppedFile(path);
      return 0;
    }
    default:
      if (ui::IsWorkAreaChange(message, wParam)) Dock();
      break;
  }
  return PaintedWindow::handleMessage(message, wParam, lParam);
}

}  // namespace vandrel
