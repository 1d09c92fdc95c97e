#include "panel/window/EditPage.h"

#include "panel/ShortcutListEntry.h"
#include "platform/ui/AssociatedIcon.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MakeCompletionWords.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Palette.h"
#include "platform/ui/ResourceIds.h"
#include "platform/ui/StoredPictures.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/Utf16.h"
#include "store/PathChecks.h"

namespace vandrel {

namespace {

constexpr COLORREF CaptionGrey = RGB(0x80, 0x80, 0x80);
constexpr COLORREF Selected = RGB(0x5B, 0x5B, 0x5B);
constexpr COLORREF Dimmed = RGB(0x85, 0x85, 0x85);
constexpr COLORREF BoundRed = RGB(0xFF, 0x80, 0x80);
constexpr COLORREF NewBlue = RGB(0x00, 0x9C, 0xFF);
constexpr char kDeleteQuestion[] = "Are you sure you want to delete this shortcut?";

std::string Utf8Text(const ui::EditBox& box) { return win32::toUtf8(box.text()); }

void DrawLine(HDC dc, const std::string& text, int x, int y, int right) {
  std::wstring wide = win32::toUtf16(text);
  RECT bounds{x, y, right, y + 100};
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &bounds,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

EditPage::EditPage(HWND owner, const EditPageFonts& fonts, PanelServices services,
                   std::function<void(const store::LoadResult&)> reload)
    : owner_(owner),
      fonts_(fonts),
      services_(services),
      reload_(std::move(reload)),
      model_(services.shortcuts, services.files),
      titleFont_(win32::FontDescription{"Arial", 16, FW_BOLD}.create()),
      missingTitleFont_(win32::FontDescription{"Arial", 15, FW_BOLD}.create()) {}

std::unique_ptr<EditPage> EditPage::Create(HWND Panel1, HWND owner, const EditPageFonts& fonts,
                                           PanelServices services,
                                           std::function<void(const store::LoadResult&)> reload) {
  std::unique_ptr<EditPage> page(new EditPage(owner, fonts, services, std::move(reload)));
  if (!page->build(Panel1)) return nullptr;
  return page;
}

bool EditPage::build(HWND Panel1) {
  RECT client;
  GetClientRect(Panel1, &client);
  const int width = client.right, height = client.bottom;
  const ui::Colours caption{CaptionGrey, ui::palette::WindowBackground};
  const ui::Colours box{ui::palette::BoxText, ui::palette::Box};
  NotExistIco_ = ui::LoadStoredIcon(VANDREL_ICON_NOT_EXIST, 32);
  HtmlIco_ = ui::LoadStoredIcon(VANDREL_ICON_HTML, 32);
  browseFileIcon_ = ui::LoadStoredIcon(VANDREL_ICON_BROWSE_FILE, 21);
  browseFolderIcon_ = ui::LoadStoredIcon(VANDREL_ICON_BROWSE_FOLDER, 21);
  {
    // The detail lines' height, measured once in their font.
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, fonts_.list);
    SIZE size{};
    if (GetTextExtentPoint32W(dc, L"Ay", 2, &size)) lineHeight_ = size.cy;
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
  }

  // In the order of the tab stops: the find box, the list, then the editing area.
  Panel8_ = ui::Panel::Create({Panel1, {0, 0, width, 28}, ui::palette::WindowBackground});
  if (!Panel8_) return false;
  findLabel_ = ui::StaticText::Create({Panel8_->hwnd(), {8, 8, 40, 8 + 14}, "Find:", caption, fonts_.label});
  LabeledEdit3_ = ui::EditBox::Create({.parent = Panel8_->hwnd(),
                                       .bounds = {40, 4, 40 + 328, 4 + 21},
                                       .style = WS_TABSTOP,
                                       .colours = box,
                                       .font = fonts_.box,
                                       .events = this});
  JvListBox1_ = ui::OwnerDrawnListBox::Create(
      {.parent = Panel1,
       .bounds = {0, 28, width, height - Panel4Height},
       .colours = ui::Colours{ui::palette::Silver, ui::palette::Box},
       .font = fonts_.list,
       .measureItem = [this](const std::string& text) { return MeasureEntry(text); },
       .drawItem = [this](const ui::ListItemDrawing& item) { DrawEntry(item); },
       .onSelectionChange = [this] { JvListBox1Click(); }});
  Panel4_ =
      ui::Panel::Create({Panel1, {0, height - Panel4Height, width, height}, ui::palette::WindowBackground});
  if (!findLabel_ || !LabeledEdit3_ || !JvListBox1_ || !Panel4_) return false;
  HWND area = Panel4_->hwnd();
  pathLabel_ = ui::StaticText::Create({area, {8, 8, 8 + 100, 8 + 14}, "Path:", caption, fonts_.label});
  LabeledEdit1_ = ui::EditBox::Create({.parent = area,
                                       .bounds = {8, 24, 8 + 218, 24 + 21},
                                       .style = WS_TABSTOP,
                                       .colours = box,
                                       .font = fonts_.box});
  Image4_ = ui::PictureButton::Create(
      {.parent = area,
       .bounds = {226, 24, 226 + 21, 24 + 21},
       .picture = browseFileIcon_.get(),
       .pictureSize = 21,
       .background = ui::palette::WindowBackground,
       .cursor = IDC_HAND,
       .onClick =
           [this] {
             if (auto chosen = ui::ChooseFileToOpen({.owner = owner_, .title = L"Select file"}))
               LabeledEdit1_->setText(win32::toUtf16(*chosen));
           },
       .hint = "Browse file..."});
  Image5_ = ui::PictureButton::Create({.parent = area,
                                       .bounds = {247, 24, 247 + 21, 24 + 21},
                                       .picture = browseFolderIcon_.get(),
                                       .pictureSize = 21,
                                       .background = ui::palette::WindowBackground,
                                       .cursor = IDC_HAND,
                                       .onClick =
                                           [this] {
                                             if (auto chosen = ui::ChooseFolder(owner_, L"Select folder"))
                                               LabeledEdit1_->setText(win32::toUtf16(*chosen));
                                           },
                                       .hint = "Browse directory"});
  paramLabel_ =
      ui::StaticText::Create({area, {8, 48, 8 + 100, 48 + 14}, "Parameters:", caption, fonts_.label});
  LabeledEdit2_ = ui::EditBox::Create({.parent = area,
                                       .bounds = {8, 64, 8 + 261, 64 + 21},
                                       .style = WS_TABSTOP,
                                       .colours = box,
                                       .font = fonts_.box});
  Label7_ = ui::LabelButton::Create({.parent = area,
                                     .bounds = {273, 24, 273 + 41, 24 + 61},
                                     .caption = "save",
                                     .colours = box,
                                     .font = fonts_.caption,
                                     .keyboardProxy = true,
                                     .onClick = [this] { Label7Click(); }});
  Label8_ = ui::StaticText::Create({area, {8, 88, 8 + 100, 88 + 14}, "Commands:", caption, fonts_.caption});
  ValueListEditor2_ = ui::ReportListView::Create(
      {.parent = area,
       .bounds = {8, 104, 8 + 261, 104 + 121},
       .columns = {{"Command", 219}, {"Exists", 43}},
       .colours = ui::Colours{ui::palette::BoxText, ui::palette::Box},
       .font = fonts_.box,
       .onSelectionChange =
           [this] {
             int row = ValueListEditor2_->selectedRow();
             if (showingGrid_ || row < 0 || row == model_.grid().current()) return;
             model_.grid().MoveTo(row, model_.boundCheck());
             ShowGrid();
           },
       .onDoubleClick =
           [this](int row) {
             if (row >= 0) ValueListEditor2_->editRow(row);
           },
       .editableFirstColumn = true,
       .onEditEnd = [this](int row, const std::string& word) { return GridEditEnd(row, word); },
       .onEditCancel =
           [this] {
             model_.grid().CancelEdit();
             ShowGrid();
           },
       .onKeyDown = [this](UINT key) { GridKeyDown(key); },
       .onFocusLeft =
           [this] {
             model_.grid().Leave(model_.boundCheck());
             ShowGrid();
           },
       .cellColours = [this](int row, int column) -> std::optional<ui::Colours> {
         const auto& rows = model_.grid().rows();
         if (row < 0 || row >= static_cast<int>(rows.size())) return std::nullopt;
         const COLORREF fill = row == model_.grid().current() ? Selected : ui::palette::Box;
         if (column == 0) return ui::Colours{ui::palette::BoxText, fill};
         return ui::Colours{rows[row].exists == "yes" ? BoundRed : NewBlue, fill};
       },
       .titleColours =
           [](int column) {
             return ui::Colours{column == 0 ? ui::palette::BoxText : ui::palette::Silver,
                                ui::palette::TitleStrip};
           }});
  Label10_ = ui::LabelButton::Create({.parent = area,
                                      .bounds = {273, 104, 273 + 41, 104 + 121},
                                      .caption = "save",
                                      .colours = box,
                                      .font = fonts_.caption,
                                      .keyboardProxy = true,
                                      .onClick = [this] { Label10Click(); }});
  Label9_ = ui::LabelButton::Create({.parent = area,
                                     .bounds = {321, 24, 321 + 46, 24 + 201},
                                     .caption = "delete",
                                     .colours = box,
                                     .font = fonts_.caption,
                                     .keyboardProxy = true,
                                     .onClick = [this] { Label9Click(); }});
  if (!pathLabel_ || !LabeledEdit1_ || !Image4_ || !Image5_ || !paramLabel_ || !LabeledEdit2_ || !Label7_ ||
      !Label8_ || !ValueListEditor2_ || !Label10_ || !Label9_)
    return false;
  Resize(width, height);
  ShowGrid();
  return true;
}

void EditPage::Resize(int width, int height) {
  Panel8_->setBounds({0, 0, width, 28});
  LabeledEdit3_->setBounds({40, 4, width - 3, 4 + 21});
  JvListBox1_->setBounds({0, 28, width, height - Panel4Height});
  Panel4_->setBounds({0, height - Panel4Height, width, height});
  LabeledEdit1_->setBounds({8, 24, width - 145, 24 + 21});
  Image4_->setBounds({width - 145, 24, width - 124, 24 + 21});
  Image5_->setBounds({width - 124, 24, width - 103, 24 + 21});
  LabeledEdit2_->setBounds({8, 64, width - 102, 64 + 21});
  Label7_->setBounds({width - 98, 24, width - 57, 24 + 61});
  ValueListEditor2_->setBounds({8, 104, width - 102, 104 + 121});
  Label10_->setBounds({width - 98, 104, width - 57, 104 + 121});
  Label9_->setBounds({width - 50, 24, width - 4, 24 + 201});
  // Panel4Resize: the key column takes what the Exists column leaves.
  RECT grid;
  GetClientRect(ValueListEditor2_->hwnd(), &grid);
  ValueListEditor2_->setColumnWidth(0, grid.right - ValueListEditor2_->columnWidth(1));
}

int EditPage::ListWidth() const {
  RECT list;
  GetClientRect(JvListBox1_->hwnd(), &list);
  return list.right;
}

void EditPage::Open() {
  FillAll();
  model_.Open();
  LabeledEdit1_->setText(L"");
  LabeledEdit2_->setText(L"");
  ShowGrid();
  JvListBox1_->select(-1);
  LabeledEdit3_->setText(L"");
}

void EditPage::ShowLists(const store::LoadResult& lists) {
  // The list's texts are built from the document when they are first wanted, then filled in a part at a
  // time while the program waits for input, and at once when the page opens; a long list then keeps
  // neither start-up nor a change waiting.
  JvListBox1_->clear();
  unlisted_.clear();
  listed_ = 0;
  textsWanted_ = true;
  if (fillLater_) fillLater_();
  model_.Reloaded();
  if (lists.findBoxWords) AutoComplete_.setWords(ui::MakeCompletionWords(**lists.findBoxWords));
}

bool EditPage::FillSome() {
  if (textsWanted_) {
    unlisted_ = services_.shortcuts.ListTexts(ListWidth());
    textsWanted_ = false;
  }
  const size_t part = std::min(unlisted_.size() - listed_, FillPart);
  JvListBox1_->addAll(std::span(unlisted_).subspan(listed_, part));
  listed_ += part;
  if (listed_ < unlisted_.size()) return true;
  unlisted_.clear();
  listed_ = 0;
  return false;
}

void EditPage::FillAll() {
  while (FillSome()) {
  }
}

int EditPage::MeasureEntry(const std::string& text) const { return panel::EntryHeight(text, lineHeight_); }

void EditPage::DrawEntry(const ui::ListItemDrawing& item) {
  const RECT& r = item.bounds;
  ui::UniqueBrush fill(CreateSolidBrush(item.selected ? Selected : ui::palette::Box));
  FillRect(item.dc, &r, fill.get());
  const std::string path(panel::EntryLines(item.text).front());
  const bool folder = services_.files.folderExists(path);
  const bool file = !folder && services_.files.fileExists(path);
  const panel::PathKind kind = folder                                    ? panel::PathKind::Folder
                               : file                                    ? panel::PathKind::File
                               : store::PathValid(services_.files, path) ? panel::PathKind::OtherValid
                                                                         : panel::PathKind::Missing;
  const panel::EntryLayout layout = panel::LayOutEntry(item.text, kind, lineHeight_);
  SetBkMode(item.dc, TRANSPARENT);
  HGDIOBJ previous =
      SelectObject(item.dc, layout.titlePoints == 12 ? titleFont_.get() : missingTitleFont_.get());
  SetTextColor(item.dc, layout.dimmed ? Dimmed : ui::palette::White);
  DrawLine(item.dc, layout.title.text, r.left + panel::kEntryTextLeft, r.top + layout.title.y, r.right);
  SelectObject(item.dc, fonts_.list);
  SetTextColor(item.dc, layout.dimmed ? Dimmed : ui::palette::Silver);
  for (const panel::EntryLine& line : layout.details)
    DrawLine(item.dc, line.text, r.left + panel::kEntryTextLeft, r.top + line.y, r.right);
  SelectObject(item.dc, previous);
  ui::UniqueIcon associated;
  HICON icon = layout.icon == panel::EntryIcon::Html ? HtmlIco_.get() : NotExistIco_.get();
  if (layout.icon == panel::EntryIcon::Associated) {
    associated = ui::AssociatedIcon(path);
    icon = associated.get();
  }
  if (icon) DrawIconEx(item.dc, r.left, r.top, icon, 32, 32, 0, nullptr, DI_NORMAL);
}

void EditPage::JvListBox1Click() {
  const int index = JvListBox1_->selectedIndex();
  if (index < 0) return;
  model_.Select(index);
  ShowSelected();
}

void EditPage::ShowSelected() {
  LabeledEdit1_->setText(win32::toUtf16(model_.pathBox()));
  LabeledEdit2_->setText(win32::toUtf16(model_.paramBox()));
  ShowGrid();
}

void EditPage::ShowGrid() {
  showingGrid_ = true;
  ValueListEditor2_->clear();
  for (const panel::GridRow& row : model_.grid().rows()) ValueListEditor2_->addRow({row.word, row.exists});
  ValueListEditor2_->select(model_.grid().current());
  showingGrid_ = false;
}

bool EditPage::GridEditEnd(int row, const std::string& word) {
  if (row != model_.grid().current()) model_.grid().MoveTo(row, model_.boundCheck());
  model_.grid().SetWord(word);  // a repeated word or one with "=" goes to the error report
  model_.grid().LookUpCurrent(model_.boundCheck());
  // The list view takes the word itself once this returns.
  ValueListEditor2_->setCell(row, 1, model_.grid().rows()[static_cast<size_t>(row)].exists);
  return true;
}

void EditPage::GridKeyDown(UINT key) {
  panel::CommandGrid& grid = model_.grid();
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  bool edit = false;
  if (key == VK_DOWN && grid.current() == static_cast<int>(grid.rows().size()) - 1) {
    edit = grid.AppendRow();
  } else if (key == VK_INSERT) {
    edit = grid.InsertRow();
  } else if (key == VK_DELETE && ctrl) {
    grid.DeleteRow();
  } else if (key == VK_RETURN || key == VK_F2) {
    grid.LookUpCurrent(model_.boundCheck());
    edit = true;
  } else if (key == VK_ESCAPE) {
    grid.LookUpCurrent(model_.boundCheck());
  } else {
    return;
  }
  ShowGrid();
  if (edit) ValueListEditor2_->editRow(grid.current());
}

void EditPage::Reloaded() {
  // Every window shows the reloaded lists, this page's part coming back through ShowLists.
  reload_(services_.shortcuts.Load());
  FillAll();
  model_.Reselect();
  if (model_.selected()) {
    JvListBox1_->select(*model_.selected());
    ShowSelected();
  }
}

void EditPage::Label7Click() {
  model_.setPathBox(Utf8Text(*LabeledEdit1_));
  model_.setParamBox(Utf8Text(*LabeledEdit2_));
  if (model_.SavePathAndParams()) Reloaded();
}

void EditPage::Label10Click() {
  model_.setPathBox(Utf8Text(*LabeledEdit1_));
  bool changed = false;
  std::string message = model_.SaveCommands(changed);
  if (!message.empty()) ui::ShowPlainMessage(message);
  if (changed) Reloaded();
}

void EditPage::Label9Click() {
  if (!model_.selected() || !ui::AskYesNo(kDeleteQuestion)) return;
  // The delete has reloaded the lists already.
  if (const std::optional<store::LoadResult> lists = model_.Delete()) reload_(*lists);
  Open();  // fills the list
}

bool EditPage::editKeyPress(wchar_t character) {
  if (character == L'\r') {
    Find();
    return true;
  }
  CompletionStep step = AutoComplete_.complete(LabeledEdit3_->boxText(), static_cast<char16_t>(character));
  if (step.edit) LabeledEdit3_->apply(*step.edit);
  return step.consumed;
}

void EditPage::Find() {
  FillAll();
  LabeledEdit3_->select(0, -1);
  std::optional<int> entry = model_.Find(Utf8Text(*LabeledEdit3_));
  if (!entry) return;
  JvListBox1_->select(*entry);
  JvListBox1Click();
}

}  // namespace vandrel
