#include "panel/window/AddPage.h"

#include "panel/AddShortcutAction.h"
#include "platform/Error.h"
#include "platform/ui/AssociatedIcon.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Palette.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/Utf16.h"
#include "store/PathChecks.h"

namespace vandrel {

namespace {

ui::Colour ColourOf(panel::RowColour colour) {
  switch (colour) {
    case panel::RowColour::Bound:
      return ui::palette::BoundWord;
    case panel::RowColour::New:
      return ui::palette::FreeWord;
    default:
      return ui::palette::White;
  }
}

}  // namespace

std::unique_ptr<AddPage> AddPage::Create(PageArgs args) {
  return ui::MakeWhole(std::unique_ptr<AddPage>(new AddPage(std::move(args))));
}

AddPage::AddPage(PageArgs args)
    : Page(PagePanel(args)),
      owner_(args.parent),
      layout_(AddPageLayoutAt(args.scale)),
      services_(args.services) {}

void AddPage::MakeFonts() {
  caption_ = win32::FontDescription{"MS Sans Serif", layout_.captionFontHeight, FW_BOLD}.create();
  box_ = win32::FontDescription{"Arial", layout_.boxFontHeight, FW_NORMAL}.create();
  boxBold_ = win32::FontDescription{"Arial", layout_.boxFontHeight, FW_BOLD}.create();
  button_ = win32::FontDescription{"Arial", layout_.buttonFontHeight, FW_BOLD}.create();
}

bool AddPage::buildControls() {
  MakeFonts();
  HWND Panel3 = hwnd();
  const ui::Colours caption{ui::palette::CaptionGrey, ui::palette::WindowBackground};
  const ui::Colours box{ui::palette::BoxText, ui::palette::Box};
  // Every place is set by layOut before the page is first shown.
  Shape1_ = ui::Panel::Create({.parent = Panel3, .bounds = {}, .background = ui::palette::Box});
  if (!Shape1_) return false;
  Image3_ = ui::PictureButton::Create({.parent = Shape1_->hwnd(),
                                       .bounds = {},
                                       .pictureSize = layout_.iconSize,
                                       .background = ui::palette::Box,
                                       .name = "Icon of the path"});
  Label1_ = ui::StaticText::Create(
      {.parent = Panel3, .bounds = {}, .text = "Path:", .colours = caption, .font = caption_.get()});
  Edit1_ = ui::EditBox::Create({.parent = Panel3,
                                .bounds = {},
                                .style = WS_TABSTOP,
                                .colours = box,
                                .font = box_.get(),
                                .onChange = [this] { Edit1Change(); }});
  browse_ = BrowseButtons::Create({.parent = Panel3,
                                   .owner = owner_,
                                   .pictureSize = layout_.browseSize,
                                   .fileHint = "Browse file/application...",
                                   .folderHint = "Browse directory...",
                                   .onChosen = [this](const std::string& path) { TakeDroppedPath(path); }});
  Label2_ = ui::StaticText::Create(
      {.parent = Panel3, .bounds = {}, .text = "Parameters:", .colours = caption, .font = caption_.get()});
  Edit2_ = ui::EditBox::Create(
      {.parent = Panel3, .bounds = {}, .style = WS_TABSTOP, .colours = box, .font = box_.get()});
  Label3_ = ui::StaticText::Create(
      {.parent = Panel3, .bounds = {}, .text = "Commands:", .colours = caption, .font = caption_.get()});
  ScrollBox1_ =
      ui::Panel::Create({.parent = Panel3, .bounds = {}, .background = ui::palette::WindowBackground});
  Panel5_ = ui::Panel::Create({.parent = Panel3, .bounds = {}, .background = ui::palette::WindowBackground});
  if (!Image3_ || !Label1_ || !Edit1_ || !browse_ || !Label2_ || !Edit2_ || !Label3_ || !ScrollBox1_ ||
      !Panel5_)
    return false;
  Label6_ = ui::LabelButton::Create({.parent = Panel5_->hwnd(),
                                     .bounds = {},
                                     .caption = "Add",
                                     .colours = box,
                                     .font = button_.get(),
                                     .keyboardProxy = true,
                                     .onClick = [this] { Label6Click(); }});
  AddCmdBtn0_ = MakeRowLabel("+", [this] { AddCmdBtn0Click(); });
  rowWidgets_.push_back({MakeRowBox(), nullptr});
  return Label6_ && AddCmdBtn0_ && rowWidgets_[0].box;
}

void AddPage::scaleChanged(DisplayScale scale) {
  layout_ = AddPageLayoutAt(scale);
  // The controls let go of the old fonts and pictures before those are deleted.
  ui::UniqueFont caption = std::move(caption_), box = std::move(box_), boxBold = std::move(boxBold_),
                 button = std::move(button_);
  MakeFonts();
  for (ui::StaticText* text : {&*Label1_, &*Label2_, &*Label3_}) text->setFont(caption_.get());
  Edit1_->setFont(box_.get());
  Edit2_->setFont(box_.get());
  Label6_->setFont(button_.get());
  AddCmdBtn0_->setFont(boxBold_.get());
  for (RowWidgets& row : rowWidgets_) {
    row.box->setFont(box_.get());
    if (row.removeLabel) row.removeLabel->setFont(boxBold_.get());
  }
  browse_->setPictureSize(layout_.browseSize);
  Image3_->setPicture(Image3Icon_.get(), layout_.iconSize);
}

std::unique_ptr<ui::EditBox> AddPage::MakeRowBox() {
  const ui::EditBox* template_ = rowWidgets_.empty() ? nullptr : rowWidgets_.front().box.get();
  // A new box takes the top box's current colour until its own first change.
  const ui::Colour colour = template_ ? template_->colours()->text : ui::palette::White;
  return ui::EditBox::Create({.parent = ScrollBox1_->hwnd(),
                              .bounds = {},
                              .style = ES_LOWERCASE | WS_TABSTOP,
                              .colours = ui::Colours{colour, ui::palette::Box},
                              .font = box_.get(),
                              .onKeyPress = [this](wchar_t character) { return CmdKeyPress(character); },
                              .onChange = [this](ui::EditBox& box) { Cmd1Change(box); },
                              .onFocus = [this](const ui::EditBox& box) { CmdEnter(box); },
                              .accessibleName = "Command word"});
}

std::unique_ptr<ui::LabelButton> AddPage::MakeRowLabel(const char* caption,
                                                       ui::Handler<void(ui::LabelButton&)> onClick) {
  return ui::LabelButton::Create({.parent = ScrollBox1_->hwnd(),
                                  .bounds = {},
                                  .caption = caption,
                                  .colours = {ui::palette::BoxText, ui::palette::Box},
                                  .font = boxBold_.get(),
                                  .onClick = std::move(onClick)});
}

ui::LabelButton& AddPage::RowLabel(int row) {
  return rows_.HasAddLabel(row) ? *AddCmdBtn0_ : *rowWidgets_.at(row - 1).removeLabel;
}

void AddPage::PlaceRows() {
  RECT scroll;
  GetClientRect(ScrollBox1_->hwnd(), &scroll);
  const int labelLeft = scroll.right - layout_.rowButtonWidth;
  for (int row = 1; row <= rows_.count(); ++row) {
    // The rows scroll in 96-dpi units.
    const int top = layout_.scale.px(panel::AddCommandRows::TopOf(row) - rows_.scrollTop());
    rowWidgets_[row - 1].box->setBounds({0, top, labelLeft, top + layout_.rowHeight});
    RowLabel(row).setBounds({labelLeft, top, scroll.right, top + layout_.rowHeight});
  }
  // Moved children keep the old pixels they were copied with, so the whole box is painted afresh.
  if (!RedrawWindow(ScrollBox1_->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
    win32::traceFailure(L"RedrawWindow", GetLastError());
}

int AddPage::RowOf(const ui::EditBox& box) const {
  for (size_t i = 0; i < rowWidgets_.size(); ++i)
    if (rowWidgets_[i].box.get() == &box) return static_cast<int>(i) + 1;
  throw Error("A command row's box is not among the rows");
}

void AddPage::layOut(int width, int height) {
  const AddPageLayout& l = layout_;
  const int frame = l.iconFrameSize, inset = l.iconInset;
  Shape1_->setBounds({l.iconFrameLeft, l.iconFrameTop, l.iconFrameLeft + frame, l.iconFrameTop + frame});
  Image3_->setBounds({inset, inset, inset + l.iconSize, inset + l.iconSize});
  auto caption = [&](int left, int top) {
    return RECT{left, top, left + l.captionWidth, top + l.captionHeight};
  };
  Label1_->setBounds(caption(l.pathLeft, l.pathCaptionTop));
  Label2_->setBounds(caption(l.captionLeft, l.paramsCaptionTop));
  Label3_->setBounds(caption(l.captionLeft, l.commandsCaptionTop));
  // Right-anchored controls keep their distance to the right edge; stretching ones grow.
  const int pathBottom = l.pathTop + l.boxHeight;
  Edit1_->setBounds({l.pathLeft, l.pathTop, width - l.pathRightGap, pathBottom});
  browse_->setBounds({width - l.browseFileGap, l.pathTop, width - l.browseFolderGap, pathBottom},
                     {width - l.browseFolderGap, l.pathTop, width - l.rightGap, pathBottom});
  Edit2_->setBounds({l.captionLeft, l.paramsTop, width - l.rightGap, l.paramsTop + l.boxHeight});
  ScrollBox1_->setBounds({l.captionLeft, l.rowsTop, width - l.rightGap, height - l.rowsBottomGap});
  RECT scroll;
  GetClientRect(ScrollBox1_->hwnd(), &scroll);
  rows_.SetViewHeight(scroll.bottom * DisplayScale::BaseDpi / l.scale.dpi());
  Panel5_->setBounds({0, height - l.footHeight, width, height});
  Label6_->setBounds({l.captionLeft, l.addTop, width - l.rightGap, l.addTop + l.addHeight});
  PlaceRows();
}

void AddPage::ShowIcon(const std::string& path) {
  Image3Icon_ = path.empty() ? ui::UniqueIcon() : ui::AssociatedIcon(path);
  Image3_->setPicture(Image3Icon_.get());
}

void AddPage::Edit1Change() {
  const std::wstring text = Edit1_->text();
  const std::string path = win32::toUtf8(text);
  ShowIcon(text.size() >= 3 && store::PathValid(*services_.files, path) ? path : std::string());
}

void AddPage::Cmd1Change(ui::EditBox& box) {
  const int row = RowOf(box);
  std::string word = box.utf8Text();
  const bool bound = !services_.shortcuts.FindPathByCommand(word).path.empty();
  rows_.Changed(row, std::move(word), bound);
  box.setTextColour(ColourOf(rows_.colour(row)));
}

void AddPage::CmdEnter(const ui::EditBox& box) {
  const int row = RowOf(box);
  const int before = rows_.scrollTop();
  rows_.ScrollIntoView(row);
  if (rows_.scrollTop() != before) PlaceRows();
}

bool AddPage::CmdKeyPress(wchar_t character) {
  if (character != L'\r') return false;
  AddCmdBtn0Click();
  return true;
}

void AddPage::AddCmdBtn0Click() {
  std::unique_ptr<ui::LabelButton> label =
      MakeRowLabel("-", [this](const ui::LabelButton& sender) { RemoveRow(sender); });
  std::unique_ptr<ui::EditBox> box = MakeRowBox();
  if (!label || !box) throw Error("Cannot add a command row");
  rows_.AddRow();
  rowWidgets_.back().removeLabel = std::move(label);
  rowWidgets_.push_back({std::move(box), nullptr});
  PlaceRows();
  SetFocus(rowWidgets_.back().box->hwnd());
}

void AddPage::RemoveRow(const ui::LabelButton& label) {
  for (size_t i = 0; i < rowWidgets_.size(); ++i) {
    if (rowWidgets_[i].removeLabel.get() != &label) continue;
    const int row = static_cast<int>(i) + 1;
    tmp_ = std::move(rowWidgets_[i].removeLabel);
    tmp_->setVisible(false);
    rowWidgets_.erase(rowWidgets_.begin() + static_cast<std::ptrdiff_t>(i));
    rows_.RemoveRow(row);
    PlaceRows();
    return;
  }
}

void AddPage::ClearAddPanel() {
  ShowIcon({});
  Edit1_->setText(L"");
  Edit2_->setText(L"");
  rowWidgets_.resize(1);
  rowWidgets_[0].removeLabel.reset();
  tmp_.reset();
  rows_.Reset();
  // Emptying the box runs its change handling only when it held text, as typing would.
  if (!rowWidgets_[0].box->text().empty()) rowWidgets_[0].box->setText(L"");
  PlaceRows();
}

void AddPage::TakeDroppedPath(const std::string& path) {
  Edit1_->setText(win32::toUtf16(path));
  ShowIcon(path);
}

void AddPage::Label6Click() {
  std::vector<std::string> words = rows_.CollectWords();
  panel::AddOutcome outcome =
      panel::AddShortcutFromPage(services_.shortcuts, *services_.files, *services_.environment,
                                 Edit1_->utf8Text(), Edit2_->utf8Text(), words);
  if (!outcome.message.empty()) ui::ShowPlainMessage(outcome.message);
  if (outcome.stored) ClearAddPanel();
}

}  // namespace vandrel
