#include "panel/window/NotesPage.h"

#include "panel/HelpText.h"
#include "panel/NotesFile.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Palette.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/Utf16.h"

namespace vandrel {

NotesPage::NotesPage(const PageArgs& args)
    : Page(PagePanel(args)),
      owner_(args.parent),
      services_(args.services),
      scale_(args.scale),
      layout_(NotesPageLayoutAt(scale_)) {}

std::unique_ptr<NotesPage> NotesPage::Create(const PageArgs& args) {
  return ui::MakeWhole(std::unique_ptr<NotesPage>(new NotesPage(args)));
}

void NotesPage::MakeFonts() {
  windowFont_ = win32::FontDescription{"Arial", layout_.windowFontHeight, FW_NORMAL}.create();
  memoFont_ = win32::FontDescription{"Arial", layout_.memoFontHeight, FW_NORMAL}.create();
}

bool NotesPage::buildControls() {
  MakeFonts();
  HWND NotesPanel = hwnd();
  const ui::Colours windowText{ui::palette::Silver, ui::palette::WindowBackground};
  // Every place is set by layOut before the page is first shown.
  Panel6_ =
      ui::Panel::Create({.parent = NotesPanel, .bounds = {}, .background = ui::palette::WindowBackground});
  Panel7_ =
      ui::Panel::Create({.parent = NotesPanel, .bounds = {}, .background = ui::palette::WindowBackground});
  Panel9_ = ui::Panel::Create({.parent = NotesPanel, .bounds = {}, .background = ui::palette::Box});
  if (!Panel6_ || !Panel7_ || !Panel9_) return false;
  CheckBox1_ = ui::CheckBox::Create({.parent = Panel6_->hwnd(),
                                     .bounds = {},
                                     .caption = "auto save on exit",
                                     .checked = true,
                                     .colours = windowText,
                                     .font = windowFont_.get()});
  struct ButtonMade {
    std::unique_ptr<ui::FlatButton>& button;
    const char* caption;
    void (NotesPage::*click)();
  };
  const ButtonMade buttons[] = {
      {SpeedButton11_, "save", &NotesPage::SpeedButton11Click},
      {SpeedButton13_, "clear", &NotesPage::SpeedButton13Click},
      {SpeedButton12_, "export...", &NotesPage::SpeedButton12Click},
      {SpeedButton14_, "imporet...", &NotesPage::SpeedButton14Click},
      {SpeedButton15_, "append...", &NotesPage::SpeedButton15Click},
  };
  for (const ButtonMade& made : buttons) {
    made.button = ui::FlatButton::Create({.parent = Panel7_->hwnd(),
                                          .bounds = {},
                                          .caption = made.caption,
                                          .colours = windowText,
                                          .font = windowFont_.get(),
                                          .onClick = [this, click = made.click] { (this->*click)(); }});
    if (!made.button) return false;
  }
  JvImage1_ = HelpFileButton::Create(
      {.parent = Panel9_->hwnd(), .bounds = {}, .scale = scale_, .onClick = [this] { JvImage1Click(); }});
  Memo1_ = ui::Memo::Create({.parent = NotesPanel,
                             .bounds = {},
                             .colours = ui::Colours{ui::palette::Silver, ui::palette::Box},
                             .font = memoFont_.get(),
                             .accessibleName = "Notes"});
  return CheckBox1_ && JvImage1_ && Memo1_;
}

void NotesPage::scaleChanged(DisplayScale scale) {
  scale_ = scale;
  layout_ = NotesPageLayoutAt(scale);
  // The controls let go of the old fonts before those are deleted.
  ui::UniqueFont window = std::move(windowFont_), memo = std::move(memoFont_);
  MakeFonts();
  CheckBox1_->setFont(windowFont_.get());
  for (ui::FlatButton* button : Buttons()) button->setFont(windowFont_.get());
  Memo1_->setFont(memoFont_.get());
  JvImage1_->setScale(scale);
}

std::array<ui::FlatButton*, 5> NotesPage::Buttons() const {
  return {&*SpeedButton11_, &*SpeedButton13_, &*SpeedButton12_, &*SpeedButton14_, &*SpeedButton15_};
}

void NotesPage::Layout() {
  const NotesPageLayout& l = layout_;
  CheckBox1_->setBounds({l.checkLeft, l.checkTop, l.checkLeft + l.checkWidth, l.checkTop + l.checkHeight});
  const std::array<ui::FlatButton*, 5> buttons = Buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int left = l.buttonLefts[i];
    buttons[i]->setBounds({left, l.buttonTop, left + l.buttonWidth, l.buttonTop + l.buttonHeight});
  }
  JvImage1_->setBounds({l.helpLeft, l.helpTop, l.helpLeft + l.helpWidth, l.helpTop + l.helpHeight});
  // The panels are docked at the top in this order; hidden ones take no room.
  int top = 0;
  const struct {
    ui::Panel& strip;
    int height;
    bool shown;
  } strips[] = {{*Panel6_, l.checkStripHeight, !helpMode_},
                {*Panel7_, l.buttonStripHeight, !helpMode_},
                {*Panel9_, l.helpStripHeight, helpMode_}};
  for (const auto& each : strips) {
    each.strip.setVisible(each.shown);
    if (!each.shown) continue;
    each.strip.setBounds({0, top, width_, top + each.height});
    top += each.height;
  }
  Memo1_->setBounds({0, top, width_, height_});
}

void NotesPage::layOut(int width, int height) {
  width_ = width;
  height_ = height;
  Layout();
}

void NotesPage::ShowNotes() {
  helpMode_ = false;
  Layout();
  Memo1_->setReadOnly(false);
  Memo1_->setAccessibleName("Notes");
  actions().Load(*this);
}

void NotesPage::ShowHelp() {
  helpMode_ = true;
  std::vector<std::string> lines(HelpTextLines().begin(), HelpTextLines().end());
  setMemoText(panel::JoinLines(lines));
  Layout();
  Memo1_->setReadOnly(true);
  Memo1_->setAccessibleName("List of all commands");
}

void NotesPage::Closing() {
  if (!Memo1_->readOnly() && CheckBox1_->checked()) actions().Save(*this);
}

void NotesPage::NotesFileChanged() {
  // Told by the next save, not at every change in the folder.
  if (std::optional<std::string> problem = actions().FollowFile(*this))
    win32::traceProblem(L"following notes.txt", *problem);
}

panel::NotesActions& NotesPage::actions() {
  if (!actions_)
    actions_.emplace(*services_.files, services_.codePage, services_.clock,
                     services_.paths.DataDir + "notes.txt");
  return *actions_;
}

void NotesPage::JvImage1Click() {
  // A missing help file, or none to show it with, fails silently.
  services_.shell.execute({.owner = owner_,
                           .verb = nullptr,
                           .file = services_.paths.ProgramDir + "Help\\Vandrel_Help.chm",
                           .parameters = "",
                           .show = SW_SHOWMAXIMIZED});
}

std::string NotesPage::memoText() { return Memo1_->utf8Text(); }

void NotesPage::setMemoText(const std::string& text) { Memo1_->setText(win32::toUtf16(text)); }

bool NotesPage::confirm(const std::string& question) { return ui::AskYesNo(question); }

std::optional<std::string> NotesPage::chooseFileToImport() {
  return ui::ChooseFileToOpen(
      {.owner = owner_, .title = L"Import to notes", .filters = {{L"All (*.*)", L"*.*"}}});
}

std::optional<std::string> NotesPage::chooseFileToExport() {
  return ui::ChooseFileToSave({.owner = owner_,
                               .title = L"Export notes as TXT file",
                               .filters = {{L"All (*.*)", L"*.*"}, {L"Text File (*.txt)", L"*.txt"}},
                               .defaultExtension = L"txt"});
}

}  // namespace vandrel
