#include "panel/window/AddPage.h"

#include "panel/AddShortcutAction.h"
#include "platform/Error.h"
#include "platform/ui/AssociatedIcon.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Palette.h"
#include "platform/ui/ResourceIds.h"
#include "platform/ui/StoredPictures.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"
#include "store/PathChecks.h"

namespace vandrel {

namespace {

constexpr COLORREF CaptionGrey = RGB(0x80, 0x80, 0x80);
constexpr COLORREF BoundRed = RGB(0xFF, 0x80, 0x80);
constexpr COLORREF NewBlue = RGB(0x00, 0x9C, 0xFF);
constexpr int RowHeight = panel::AddCommandRows::RowHeight, RowButtonWidth = 20;

COLORREF ColourOf(panel::RowColour colour) {
  switch (colour) {
    case panel::RowColour::Bound:
      return BoundRed;
    case panel::RowColour::New:
      return NewBlue;
    default:
      return ui::palette::White;
  }
}

std::string Utf8Text(const ui::EditBox& box) { return win32::toUtf8(box.text()); }

}  // namespace

std::unique_ptr<AddPage> AddPage::Create(HWND Panel3, HWND owner, const AddPageFonts& fonts,
                                         PanelServices services, std::function<void()> reload) {
  std::unique_ptr<AddPage> page(new AddPage(owner, fonts, services, std::move(reload)));
  if (!page->build(Panel3)) return nullptr;
  return page;
}

bool AddPage::build(HWND Panel3) {
  RECT client;
  GetClientRect(Panel3, &client);
  width_ = client.right;
  height_ = client.bottom;
  const ui::Colours caption{CaptionGrey, ui::palette::WindowBackground};
  const ui::Colours box{ui::palette::BoxText, ui::palette::Box};
  browseFileIcon_ = ui::LoadStoredIcon(VANDREL_ICON_BROWSE_FILE, 21);
  browseFolderIcon_ = ui::LoadStoredIcon(VANDREL_ICON_BROWSE_FOLDER, 21);

  Shape1_ = ui::Panel::Create({Panel3, {8, 14, 8 + 36, 14 + 36}, ui::palette::Box});
  if (!Shape1_) return false;
  Image3_ = ui::PictureButton::Create({.parent = Shape1_->hwnd(),
                                       .bounds = {2, 2, 2 + 32, 2 + 32},
                                       .pictureSize = 32,
                                       .background = ui::palette::Box});
  Label1_ = ui::StaticText::Create({Panel3, {48, 8, 48 + 100, 8 + 14}, "Path:", caption, fonts_.caption});
  Edit1_ = ui::EditBox::Create({.parent = Panel3,
                                .bounds = {48, 24, 48 + 276, 24 + 21},
                                .style = WS_TABSTOP,
                                .colours = box,
                                .font = fonts_.box,
                                .onChange = [this] { Edit1Change(); }});
  Image1_ = ui::PictureButton::Create({.parent = Panel3,
                                       .bounds = {322, 24, 322 + 21, 24 + 21},
                                       .picture = browseFileIcon_.get(),
                                       .pictureSize = 21,
                                       .background = ui::palette::WindowBackground,
                                       .cursor = IDC_HAND,
                                       .onClick = [this] { Image1Click(); },
                                       .hint = "Browse file/application..."});
  Image2_ = ui::PictureButton::Create({.parent = Panel3,
                                       .bounds = {343, 24, 343 + 21, 24 + 21},
                                       .picture = browseFolderIcon_.get(),
                                       .pictureSize = 21,
                                       .background = ui::palette::WindowBackground,
                                       .cursor = IDC_HAND,
                                       .onClick = [this] { Image2Click(); },
                                       .hint = "Browse directory..."});
  Label2_ =
      ui::StaticText::Create({Panel3, {8, 56, 8 + 100, 56 + 14}, "Parameters:", caption, fonts_.caption});
  Edit2_ = ui::EditBox::Create({.parent = Panel3,
                                .bounds = {8, 72, 8 + 356, 72 + 21},
                                .style = WS_TABSTOP,
                                .colours = box,
                                .font = fonts_.box});
  Label3_ =
      ui::StaticText::Create({Panel3, {8, 104, 8 + 100, 104 + 14}, "Commands:", caption, fonts_.caption});
  ScrollBox1_ = ui::Panel::Create({Panel3, {8, 120, 8 + 356, 120 + 297}, ui::palette::WindowBackground});
  Panel5_ = ui::Panel::Create({Panel3, {0, height_ - 41, width_, height_}, ui::palette::WindowBackground});
  if (!Image3_ || !Label1_ || !Edit1_ || !Image1_ || !Image2_ || !Label2_ || !Edit2_ || !Label3_ ||
      !ScrollBox1_ || !Panel5_)
    return false;
  Label6_ = ui::LabelButton::Create({.parent = Panel5_->hwnd(),
                                     .bounds = {8, 8, 8 + 356, 8 + 25},
                                     .caption = "Add",
                                     .colours = box,
                                     .font = fonts_.button,
                                     .keyboardProxy = true,
                                     .onClick = [this] { Label6Click(); }});
  AddCmdBtn0_ = MakeRowLabel(1, "+", [this] { AddCmdBtn0Click(); });
  rowWidgets_.push_back({MakeRowBox(1), nullptr});
  if (!Label6_ || !AddCmdBtn0_ || !rowWidgets_[0].box) return false;
  Resize(width_, height_);
  return true;
}

std::unique_ptr<ui::EditBox> AddPage::MakeRowBox(int row) {
  const int top = panel::AddCommandRows::TopOf(row);
  RECT scroll;
  GetClientRect(ScrollBox1_->hwnd(), &scroll);
  const ui::EditBox* template_ = rowWidgets_.empty() ? nullptr : rowWidgets_.front().box.get();
  // A new box takes the top box's current colour until its own first change.
  const COLORREF colour = template_ ? template_->colours()->text : ui::palette::White;
  auto box = std::make_shared<ui::EditBox*>(nullptr);
  std::unique_ptr<ui::EditBox> made =
      ui::EditBox::Create({.parent = ScrollBox1_->hwnd(),
                           .bounds = {0, top, scroll.right - RowButtonWidth, top + RowHeight},
                           .style = ES_LOWERCASE | WS_TABSTOP,
                           .colours = ui::Colours{colour, ui::palette::Box},
                           .font = fonts_.box,
                           .events = this,
                           .onChange = [this, box] { Cmd1Change(*box); },
                           .onFocus = [this, box] { CmdEnter(*box); }});
  *box = made.get();
  return made;
}

std::unique_ptr<ui::LabelButton> AddPage::MakeRowLabel(int row, const char* caption,
                                                       std::function<void()> onClick) {
  const int top = panel::AddCommandRows::TopOf(row);
  RECT scroll;
  GetClientRect(ScrollBox1_->hwnd(), &scroll);
  return ui::LabelButton::Create(
      {.parent = ScrollBox1_->hwnd(),
       .bounds = {scroll.right - RowButtonWidth, top, scroll.right, top + RowHeight},
       .caption = caption,
       .colours = {ui::palette::BoxText, ui::palette::Box},
       .font = fonts_.boxBold,
       .onClick = std::move(onClick)});
}

ui::LabelButton& AddPage::RowLabel(int row) {
  return rows_.HasAddLabel(row) ? *AddCmdBtn0_ : *rowWidgets_.at(row - 1).removeLabel;
}

void AddPage::PlaceRows() {
  RECT scroll;
  GetClientRect(ScrollBox1_->hwnd(), &scroll);
  const int labelLeft = scroll.right - RowButtonWidth;
  for (int row = 1; row <= rows_.count(); ++row) {
    const int top = panel::AddCommandRows::TopOf(row) - rows_.scrollTop();
    rowWidgets_[row - 1].box->setBounds({0, top, labelLeft, top + RowHeight});
    RowLabel(row).setBounds({labelLeft, top, scroll.right, top + RowHeight});
  }
  // Moved children keep the old pixels they were copied with, so the whole box is painted afresh.
  if (!RedrawWindow(ScrollBox1_->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN))
    win32::traceFailure(L"RedrawWindow", GetLastError());
}

int AddPage::RowOf(const ui::EditBox* box) const {
  for (size_t i = 0; i < rowWidgets_.size(); ++i)
    if (rowWidgets_[i].box.get() == box) return static_cast<int>(i) + 1;
  return 0;
}

void AddPage::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  // Right-anchored controls keep their distance to the right edge; stretching ones grow.
  Edit1_->setBounds({48, 24, width - 47, 24 + 21});
  Image1_->setBounds({width - 49, 24, width - 28, 24 + 21});
  Image2_->setBounds({width - 28, 24, width - 7, 24 + 21});
  Edit2_->setBounds({8, 72, width - 7, 72 + 21});
  ScrollBox1_->setBounds({8, 120, width - 7, height - 46});
  RECT scroll;
  GetClientRect(ScrollBox1_->hwnd(), &scroll);
  rows_.SetViewHeight(scroll.bottom);
  Panel5_->setBounds({0, height - 41, width, height});
  Label6_->setBounds({8, 8, width - 7, 8 + 25});
  PlaceRows();
}

void AddPage::ShowIcon(const std::string& path) {
  Image3Icon_ = path.empty() ? ui::UniqueIcon() : ui::AssociatedIcon(path);
  Image3_->setPicture(Image3Icon_.get());
}

void AddPage::Edit1Change() {
  const std::wstring text = Edit1_->text();
  const std::string path = win32::toUtf8(text);
  ShowIcon(text.size() >= 3 && store::PathValid(services_.files, path) ? path : std::string());
}

void AddPage::Cmd1Change(const ui::EditBox* box) {
  const int row = RowOf(box);
  if (row == 0) return;  // still being made
  std::string word = Utf8Text(*box);
  const bool bound = !services_.shortcuts.FindPathByCommand(word).path.empty();
  rows_.Changed(row, std::move(word), bound);
  rowWidgets_[row - 1].box->setTextColour(ColourOf(rows_.colour(row)));
}

void AddPage::CmdEnter(const ui::EditBox* box) {
  const int row = RowOf(box);
  if (row == 0) return;  // still being made
  const int before = rows_.scrollTop();
  rows_.ScrollIntoView(row);
  if (rows_.scrollTop() != before) PlaceRows();
}

bool AddPage::editKeyPress(wchar_t character) {
  if (character != L'\r') return false;
  AddCmdBtn0Click();
  return true;
}

void AddPage::AddCmdBtn0Click() {
  const int row = rows_.AddRow();
  std::unique_ptr<ui::EditBox> box = MakeRowBox(row);
  if (!box) throw Error("Cannot add a command row");
  auto self = std::make_shared<ui::LabelButton*>(nullptr);
  std::unique_ptr<ui::LabelButton> label = MakeRowLabel(row - 1, "-", [this, self] { RemoveRow(*self); });
  if (!label) throw Error("Cannot add a command row");
  *self = label.get();
  rowWidgets_.back().removeLabel = std::move(label);
  rowWidgets_.push_back({std::move(box), nullptr});
  PlaceRows();
  SetFocus(rowWidgets_.back().box->hwnd());
}

void AddPage::RemoveRow(const ui::LabelButton* label) {
  for (size_t i = 0; i < rowWidgets_.size(); ++i) {
    if (rowWidgets_[i].removeLabel.get() != label) continue;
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
  panel::AddOutcome outcome = panel::AddShortcutFromPage(services_.shortcuts, services_.files,
                                                         Utf8Text(*Edit1_), Utf8Text(*Edit2_), words);
  if (!outcome.message.empty()) ui::ShowPlainMessage(outcome.message);
  if (!outcome.stored) return;
  reload_();
  ClearAddPanel();
}

void AddPage::Image1Click() {
  if (std::optional<std::string> chosen = ui::ChooseFileToOpen({.owner = owner_, .title = L"Select file"}))
    TakeDroppedPath(*chosen);
}

void AddPage::Image2Click() {
  if (std::optional<std::string> chosen = ui::ChooseFolder(owner_, L"Select folder"))
    TakeDroppedPath(*chosen);
}

}  // namespace vandrel
