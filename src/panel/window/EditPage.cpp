#include "panel/window/EditPage.h"

#include "panel/PathLookAt.h"
#include "panel/ShortcutEntryName.h"
#include "panel/ShortcutListEntry.h"
#include "platform/ui/AssociatedIcon.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Palette.h"
#include "platform/ui/ResourceIds.h"
#include "platform/ui/StoredPictures.h"
#include "platform/ui/WindowScale.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/Utf16.h"

namespace vandrel {

namespace {

constexpr char kDeleteQuestion[] = "Are you sure you want to delete this shortcut?";
constexpr ui::Colours kCaption{ui::palette::CaptionGrey, ui::palette::WindowBackground};
constexpr ui::Colours kBox{ui::palette::BoxText, ui::palette::Box};

void DrawLine(HDC dc, const std::string& text, int x, int y, int right) {
  std::wstring wide = win32::toUtf16(text);
  RECT bounds{x, y, right, y + 100};
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &bounds,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

std::unique_ptr<EditPage> EditPage::Create(PageArgs args) {
  return ui::MakeWhole(std::unique_ptr<EditPage>(new EditPage(std::move(args))));
}

EditPage::EditPage(PageArgs args)
    : Page(PagePanel(args)),
      owner_(args.parent),
      layout_(EditPageLayoutAt(args.scale)),
      services_(args.services),
      model_(services_.shortcuts, *services_.files, *services_.environment),
      shortcutList_(services_.shortcuts, services_.listTextWidth,
                    panel::PathLookAt({services_.files, services_.environment, &ui::ShellIconIndex})) {}

void EditPage::MakeFonts() {
  const EditPageLayout& l = layout_;
  captionFont_ = win32::FontDescription{"MS Sans Serif", l.captionFontHeight, FW_BOLD}.create();
  labelFont_ = win32::FontDescription{"Arial", l.labelFontHeight, FW_BOLD}.create();
  boxFont_ = win32::FontDescription{"Arial", l.boxFontHeight, FW_NORMAL}.create();
  listFont_ = win32::FontDescription{"Arial", l.listFontHeight, FW_NORMAL}.create();
  titleFont_ = win32::FontDescription{"Arial", l.titleFontHeight, FW_BOLD}.create();
  missingTitleFont_ = win32::FontDescription{"Arial", l.missingTitleFontHeight, FW_BOLD}.create();
  // The detail lines' height, measured once in their font.
  HDC dc = GetDC(nullptr);
  if (!dc) {
    win32::traceFailure(L"GetDC", GetLastError());
    return;
  }
  HGDIOBJ previous = SelectObject(dc, listFont_.get());
  SIZE size{};
  if (GetTextExtentPoint32W(dc, L"Ay", 2, &size))
    lineHeight_ = size.cy;
  else
    win32::traceFailure(L"GetTextExtentPoint32W", GetLastError());
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
}

void EditPage::LoadEntryIcons() {
  const int entryIconSize = panel::EntryIconSize(layout_.scale);
  NotExistIco_ = ui::LoadStoredIcon(VANDREL_ICON_NOT_EXIST, entryIconSize);
  HtmlIco_ = ui::LoadStoredIcon(VANDREL_ICON_HTML, entryIconSize);
}

bool EditPage::buildControls() {
  HWND Panel1 = hwnd();
  MakeFonts();
  LoadEntryIcons();
  // In the order of the tab stops: the find box, the list, then the editing area.
  if (!MakeFindStrip(Panel1) || !MakeList(Panel1)) return false;
  Panel4_ = ui::Panel::Create({.parent = Panel1, .bounds = {}, .background = ui::palette::WindowBackground});
  if (!Panel4_ || !MakePathControls(Panel4_->hwnd()) || !MakeGrid(Panel4_->hwnd()) ||
      !MakeCommandButtons(Panel4_->hwnd()))
    return false;
  ShowGrid();
  return true;
}

bool EditPage::MakeFindStrip(HWND Panel1) {
  Panel8_ = ui::Panel::Create({.parent = Panel1, .bounds = {}, .background = ui::palette::WindowBackground});
  if (!Panel8_) return false;
  findLabel_ = ui::StaticText::Create({.parent = Panel8_->hwnd(),
                                       .bounds = {},
                                       .text = "Find:",
                                       .colours = kCaption,
                                       .font = labelFont_.get()});
  LabeledEdit3_ = ui::EditBox::Create(
      {.parent = Panel8_->hwnd(),
       .bounds = {},
       .style = WS_TABSTOP,
       .colours = kBox,
       .font = boxFont_.get(),
       .onKeyPress = [this](wchar_t character) { return LabeledEdit3KeyPress(character); }});
  return findLabel_ && LabeledEdit3_;
}

bool EditPage::MakeList(HWND Panel1) {
  JvListBox1_ = ui::OwnerDrawnListBox::Create(
      {.parent = Panel1,
       .bounds = {},
       .colours = ui::Colours{ui::palette::Silver, ui::palette::Box},
       .font = listFont_.get(),
       .measureItem = [this](int index) { return MeasureEntry(index); },
       .drawItem = [this](const ui::ListItemDrawing& item) { DrawEntry(item); },
       .onSelectionChange = [this] { JvListBox1Click(); },
       .accessibleName = "Shortcuts",
       .itemName =
           [this](int index) {
             return panel::ShortcutEntryName(shortcutList_.text(index), shortcutList_.lookOf(index).kind);
           },
       .entryForCharacter = [this](const std::string& typed,
                                   int caret) { return shortcutList_.EntryStartingWith(typed, caret); }});
  return JvListBox1_ != nullptr;
}

bool EditPage::MakePathControls(HWND area) {
  pathLabel_ = ui::StaticText::Create(
      {.parent = area, .bounds = {}, .text = "Path:", .colours = kCaption, .font = labelFont_.get()});
  LabeledEdit1_ = ui::EditBox::Create(
      {.parent = area, .bounds = {}, .style = WS_TABSTOP, .colours = kBox, .font = boxFont_.get()});
  browse_ = BrowseButtons::Create(
      {.parent = area,
       .owner = owner_,
       .pictureSize = layout_.browseSize,
       .fileHint = "Browse file...",
       .folderHint = "Browse directory",
       .onChosen = [this](const std::string& path) { LabeledEdit1_->setText(win32::toUtf16(path)); }});
  paramLabel_ = ui::StaticText::Create(
      {.parent = area, .bounds = {}, .text = "Parameters:", .colours = kCaption, .font = labelFont_.get()});
  LabeledEdit2_ = ui::EditBox::Create(
      {.parent = area, .bounds = {}, .style = WS_TABSTOP, .colours = kBox, .font = boxFont_.get()});
  Label7_ = ui::LabelButton::Create({.parent = area,
                                     .bounds = {},
                                     .caption = "save",
                                     .colours = kBox,
                                     .font = captionFont_.get(),
                                     .keyboardProxy = true,
                                     .onClick = [this] { Label7Click(); }});
  return pathLabel_ && LabeledEdit1_ && browse_ && paramLabel_ && LabeledEdit2_ && Label7_;
}

bool EditPage::MakeGrid(HWND area) {
  Label8_ = ui::StaticText::Create(
      {.parent = area, .bounds = {}, .text = "Commands:", .colours = kCaption, .font = captionFont_.get()});
  ValueListEditor2_ = ui::ReportListView::Create(
      {.parent = area,
       .bounds = {},
       .columns = {{"Command", 219}, {"Exists", layout_.existsColumnWidth}},
       .colours = ui::Colours{ui::palette::BoxText, ui::palette::Box},
       .font = boxFont_.get(),
       .onSelectionChange = [this] { GridSelectionChange(); },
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
       .cellColours = [this](int row, int column) { return GridCellColours(row, column); },
       .titleColours =
           [](int column) {
             return ui::Colours{column == 0 ? ui::palette::BoxText : ui::palette::Silver,
                                ui::palette::TitleStrip};
           },
       .accessibleName = "Command words"});
  return Label8_ && ValueListEditor2_;
}

bool EditPage::MakeCommandButtons(HWND area) {
  Label10_ = ui::LabelButton::Create({.parent = area,
                                      .bounds = {},
                                      .caption = "save",
                                      .colours = kBox,
                                      .font = captionFont_.get(),
                                      .keyboardProxy = true,
                                      .onClick = [this] { Label10Click(); }});
  Label9_ = ui::LabelButton::Create({.parent = area,
                                     .bounds = {},
                                     .caption = "delete",
                                     .colours = kBox,
                                     .font = captionFont_.get(),
                                     .keyboardProxy = true,
                                     .onClick = [this] { Label9Click(); }});
  return Label10_ && Label9_;
}

void EditPage::layOut(int width, int height) {
  const EditPageLayout& l = layout_;
  const int listBottom = height - l.areaHeight;
  Panel8_->setBounds({0, 0, width, l.findStripHeight});
  findLabel_->setBounds({l.findCaptionLeft, l.findCaptionTop, l.findCaptionLeft + l.findCaptionWidth,
                         l.findCaptionTop + l.captionHeight});
  LabeledEdit3_->setBounds({l.findLeft, l.findTop, width - l.findRightGap, l.findTop + l.boxHeight});
  JvListBox1_->setBounds({0, l.findStripHeight, width, listBottom});
  Panel4_->setBounds({0, listBottom, width, height});
  auto caption = [&](int top) {
    return RECT{l.captionLeft, top, l.captionLeft + l.captionWidth, top + l.captionHeight};
  };
  pathLabel_->setBounds(caption(l.pathCaptionTop));
  paramLabel_->setBounds(caption(l.paramsCaptionTop));
  Label8_->setBounds(caption(l.commandsCaptionTop));
  // Right-anchored controls keep their distance to the right edge; stretching ones grow.
  const int pathBottom = l.pathTop + l.boxHeight, paramsBottom = l.paramsTop + l.boxHeight;
  const int gridBottom = l.gridTop + l.gridHeight;
  LabeledEdit1_->setBounds({l.captionLeft, l.pathTop, width - l.browseFileGap, pathBottom});
  browse_->setBounds({width - l.browseFileGap, l.pathTop, width - l.browseFolderGap, pathBottom},
                     {width - l.browseFolderGap, l.pathTop, width - l.browseEndGap, pathBottom});
  LabeledEdit2_->setBounds({l.captionLeft, l.paramsTop, width - l.boxRightGap, paramsBottom});
  Label7_->setBounds({width - l.saveLeftGap, l.pathTop, width - l.saveRightGap, paramsBottom});
  ValueListEditor2_->setBounds({l.captionLeft, l.gridTop, width - l.boxRightGap, gridBottom});
  Label10_->setBounds({width - l.saveLeftGap, l.gridTop, width - l.saveRightGap, gridBottom});
  Label9_->setBounds({width - l.deleteLeftGap, l.pathTop, width - l.deleteRightGap, gridBottom});
  ValueListEditor2_->setColumnWidth(1, l.existsColumnWidth);
  FitGridColumns();
  // The entries' heights and their wrapping were made at the old scale: the list is built again, with
  // the same entry selected once it is back.
  if (shortcutList_.builtAt() != l.scale && JvListBox1_->count() > 0) {
    RefillList(model_.selected());
    if (!fillLater_) FillAll();
  }
}

void EditPage::scaleChanged(DisplayScale scale) {
  layout_ = EditPageLayoutAt(scale);
  // The controls let go of the old fonts and pictures before those are deleted.
  ui::UniqueFont caption = std::move(captionFont_), label = std::move(labelFont_), box = std::move(boxFont_),
                 list = std::move(listFont_);
  MakeFonts();
  LoadEntryIcons();
  for (ui::StaticText* text : {&*findLabel_, &*pathLabel_, &*paramLabel_}) text->setFont(labelFont_.get());
  Label8_->setFont(captionFont_.get());
  for (ui::LabelButton* button : {&*Label7_, &*Label10_, &*Label9_}) button->setFont(captionFont_.get());
  for (ui::EditBox* edit : {&*LabeledEdit3_, &*LabeledEdit1_, &*LabeledEdit2_}) edit->setFont(boxFont_.get());
  ValueListEditor2_->setFont(boxFont_.get());
  JvListBox1_->setFont(listFont_.get());
  browse_->setPictureSize(layout_.browseSize);
}

void EditPage::RefillList(std::optional<int> reselect) {
  JvListBox1_->clear();
  shortcutList_.Empty(reselect);
  if (fillLater_) fillLater_();
}

int EditPage::ListWidth() const {
  // The width beside the vertical scroll bar, shown or not yet: the texts are built before the list is
  // filled, and those of a list that comes to scroll would otherwise end under the bar.
  HWND list = JvListBox1_->hwnd();
  RECT client;
  GetClientRect(list, &client);
  const bool barShown = (GetWindowLongPtrW(list, GWL_STYLE) & WS_VSCROLL) != 0;
  return client.right - (barShown ? 0 : ui::VerticalScrollBarWidth(list));
}

void EditPage::Open() {
  FillView();
  shortcutList_.forgetReselect();  // nothing selected, also once the last part is in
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
  RefillList(std::nullopt);  // the entries may have moved
  if (lists.findBoxWords) AutoComplete_.setWords(*lists.findBoxWords);
}

bool EditPage::FillSome() {
  const auto [first, end] = shortcutList_.TakeLooks();
  JvListBox1_->redrawItems(static_cast<int>(first), static_cast<int>(end));
  return FillPart() || shortcutList_.looking();
}

bool EditPage::FillPart() {
  const panel::ShortcutList::Part part = shortcutList_.NextPart(ListWidth(), layout_.scale);
  if (part.count > 0) JvListBox1_->addItems(static_cast<int>(part.count));
  if (part.reselect) JvListBox1_->select(*part.reselect);
  return part.more;
}

void EditPage::FillAll() {
  while (FillPart()) {
  }
}

void EditPage::FillView() {
  while (!JvListBox1_->itemsFillView() && FillPart()) {
  }
}

int EditPage::MeasureEntry(int index) const {
  return panel::EntryHeight(shortcutList_.text(index), lineHeight_, layout_.scale);
}

void EditPage::DrawEntry(const ui::ListItemDrawing& item) {
  const RECT& r = item.bounds;
  ui::UniqueBrush fill(CreateSolidBrush((item.selected ? ui::palette::Selection : ui::palette::Box).rgb()));
  FillRect(item.dc, &r, fill.get());
  const panel::PathLook look = shortcutList_.lookOf(item.index);
  const panel::EntryLayout layout =
      panel::LayOutEntry(shortcutList_.text(item.index), look.kind, lineHeight_, layout_.scale);
  SetBkMode(item.dc, TRANSPARENT);
  HGDIOBJ previous =
      SelectObject(item.dc, layout.titlePoints == 12 ? titleFont_.get() : missingTitleFont_.get());
  const Palette& palette = ui::CurrentPalette();
  auto text = [&](ColourRole line) {
    const ColourRole role = layout.dimmed ? ColourRole::DimmedText : line;
    return ui::Colour(item.selected ? palette.onSelection(role) : role).rgb();
  };
  SetTextColor(item.dc, text(ColourRole::White));
  DrawLine(item.dc, layout.title.text, r.left + layout.textLeft, r.top + layout.title.y, r.right);
  SelectObject(item.dc, listFont_.get());
  SetTextColor(item.dc, text(ColourRole::Silver));
  for (const panel::EntryLine& line : layout.details)
    DrawLine(item.dc, line.text, r.left + layout.textLeft, r.top + line.y, r.right);
  SelectObject(item.dc, previous);
  HICON icon = nullptr;
  switch (layout.icon) {
    case panel::EntryIcon::Associated:
      if (look.picture >= 0) {
        auto [cached, added] = shellIcons_.try_emplace(look.picture);
        if (added) cached->second = ui::ShellIconAt(look.picture);
        icon = cached->second.get();
      }
      break;
    case panel::EntryIcon::Html:
      icon = HtmlIco_.get();
      break;
    case panel::EntryIcon::NotExist:
      icon = NotExistIco_.get();
      break;
    case panel::EntryIcon::None:
      break;
  }
  if (icon)
    win32::traced(
        DrawIconEx(item.dc, r.left, r.top, icon, layout.iconSize, layout.iconSize, 0, nullptr, DI_NORMAL),
        L"DrawIconEx");
}

void EditPage::JvListBox1Click() {
  const int index = JvListBox1_->selectedIndex();
  shortcutList_.forgetReselect();  // the user's choice stands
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
  for (const panel::GridRow& row : model_.grid().rows())
    ValueListEditor2_->addRow({row.word, panel::ExistsText(row.exists)});
  ValueListEditor2_->select(model_.grid().current());
  showingGrid_ = false;
  FitGridColumns();  // the scroll bar may have come or gone with the rows
}

void EditPage::FitGridColumns() {
  // Panel4Resize: the key column takes what the Exists column leaves, so the grid never scrolls sideways.
  RECT grid;
  GetClientRect(ValueListEditor2_->hwnd(), &grid);
  ValueListEditor2_->setColumnWidth(0, grid.right - ValueListEditor2_->columnWidth(1));
}

void EditPage::GridSelectionChange() {
  const int row = ValueListEditor2_->selectedRow();
  if (showingGrid_ || row < 0 || row == model_.grid().current()) return;
  model_.grid().MoveTo(row, model_.boundCheck());
  ShowGrid();
}

std::optional<ui::Colours> EditPage::GridCellColours(int row, int column) {
  const auto& rows = model_.grid().rows();
  if (row < 0 || row >= static_cast<int>(rows.size())) return std::nullopt;
  const bool current = row == model_.grid().current();
  const ColourRole text = column == 0                                ? ColourRole::BoxText
                          : rows[row].exists == panel::Exists::Bound ? ColourRole::BoundWord
                                                                     : ColourRole::FreeWord;
  return ui::Colours{current ? ui::CurrentPalette().onSelection(text) : text,
                     current ? ui::palette::Selection : ui::palette::Box};
}

bool EditPage::GridEditEnd(int row, const std::string& word) {
  if (row != model_.grid().current()) model_.grid().MoveTo(row, model_.boundCheck());
  model_.grid().SetWord(word);  // a repeated word or one with "=" goes to the error report
  model_.grid().LookUpCurrent(model_.boundCheck());
  // The list view takes the word itself once this returns.
  ValueListEditor2_->setCell(row, 1,
                             panel::ExistsText(model_.grid().rows()[static_cast<size_t>(row)].exists));
  return true;
}

void EditPage::GridKeyDown(UINT key) {
  static constexpr std::pair<UINT, panel::GridKey> kKeys[] = {
      {VK_DOWN, panel::GridKey::Down},     {VK_INSERT, panel::GridKey::Insert},
      {VK_DELETE, panel::GridKey::Delete}, {VK_RETURN, panel::GridKey::Enter},
      {VK_F2, panel::GridKey::F2},         {VK_ESCAPE, panel::GridKey::Escape}};
  panel::GridKey gridKey = panel::GridKey::Other;
  for (const auto& [code, name] : kKeys)
    if (code == key) gridKey = name;
  const panel::GridKeyResult result =
      model_.grid().KeyDown(gridKey, GetKeyState(VK_CONTROL) < 0, model_.boundCheck());
  if (!result.handled) return;
  ShowGrid();
  if (result.edit) ValueListEditor2_->editRow(model_.grid().current());
}

void EditPage::ShowChanged() {
  FillAll();
  model_.Reselect();
  if (model_.selected()) {
    JvListBox1_->select(*model_.selected());
    ShowSelected();
  }
}

void EditPage::Label7Click() {
  model_.setPathBox(LabeledEdit1_->utf8Text());
  model_.setParamBox(LabeledEdit2_->utf8Text());
  if (model_.SavePathAndParams()) ShowChanged();
}

void EditPage::Label10Click() {
  model_.setPathBox(LabeledEdit1_->utf8Text());
  bool changed = false;
  std::string message = model_.SaveCommands(changed);
  if (!message.empty()) ui::ShowPlainMessage(message);
  if (changed) ShowChanged();
}

void EditPage::Label9Click() {
  if (!model_.selected() || !ui::AskYesNo(kDeleteQuestion)) return;
  model_.Delete();
  Open();
}

bool EditPage::LabeledEdit3KeyPress(wchar_t character) {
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
  std::optional<int> entry = model_.Find(LabeledEdit3_->utf8Text());
  if (!entry) return;
  JvListBox1_->select(*entry);
  JvListBox1Click();
}

}  // namespace vandrel
