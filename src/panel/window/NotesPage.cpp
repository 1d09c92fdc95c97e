#include "panel/window/NotesPage.h"

#include "commandbar/HelpText.h"
#include "panel/NotesFile.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Palette.h"
#include "platform/win32/Utf16.h"

namespace vandrel {

namespace {

constexpr int Panel6Height = 25, Panel7Height = 31, Panel9Height = 54;

}  // namespace

NotesPage::NotesPage(HWND owner, PanelServices services) : owner_(owner), services_(services) {}

std::unique_ptr<NotesPage> NotesPage::Create(HWND NotesPanel, HWND owner, const NotesPageFonts& fonts,
                                             PanelServices services) {
  std::unique_ptr<NotesPage> page(new NotesPage(owner, services));
  if (!page->build(NotesPanel, fonts)) return nullptr;
  return page;
}

bool NotesPage::build(HWND NotesPanel, const NotesPageFonts& fonts) {
  RECT client;
  GetClientRect(NotesPanel, &client);
  width_ = client.right;
  height_ = client.bottom;
  const ui::Colours windowText{ui::palette::Silver, ui::palette::WindowBackground};
  Panel6_ = ui::Panel::Create({NotesPanel, {0, 0, width_, Panel6Height}, ui::palette::WindowBackground});
  Panel7_ = ui::Panel::Create({NotesPanel, {0, 0, width_, Panel7Height}, ui::palette::WindowBackground});
  Panel9_ = ui::Panel::Create({NotesPanel, {0, 0, width_, Panel9Height}, ui::palette::Box});
  if (!Panel6_ || !Panel7_ || !Panel9_) return false;
  CheckBox1_ = ui::CheckBox::Create({.parent = Panel6_->hwnd(),
                                     .bounds = {4, 4, 4 + 109, 4 + 17},
                                     .caption = "auto save on exit",
                                     .checked = true,
                                     .colours = windowText,
                                     .font = fonts.window});
  struct ButtonPlace {
    std::unique_ptr<ui::FlatButton>& button;
    int left;
    const char* caption;
    void (NotesPage::*click)();
  };
  const ButtonPlace buttons[] = {
      {SpeedButton11_, 8, "save", &NotesPage::SpeedButton11Click},
      {SpeedButton13_, 72, "clear", &NotesPage::SpeedButton13Click},
      {SpeedButton12_, 136, "export...", &NotesPage::SpeedButton12Click},
      {SpeedButton14_, 200, "imporet...", &NotesPage::SpeedButton14Click},
      {SpeedButton15_, 264, "append...", &NotesPage::SpeedButton15Click},
  };
  for (const ButtonPlace& place : buttons) {
    place.button = ui::FlatButton::Create({.parent = Panel7_->hwnd(),
                                           .bounds = {place.left, 5, place.left + 57, 5 + 20},
                                           .caption = place.caption,
                                           .colours = windowText,
                                           .font = fonts.window,
                                           .onClick = [this, click = place.click] { (this->*click)(); }});
    if (!place.button) return false;
  }
  JvImage1_ = HelpFileButton::Create(Panel9_->hwnd(), {97, 7, 97 + 161, 7 + 32}, [this] { JvImage1Click(); });
  Memo1_ = ui::Memo::Create({.parent = NotesPanel,
                             .bounds = {0, 0, width_, height_},
                             .colours = ui::Colours{ui::palette::Silver, ui::palette::Box},
                             .font = fonts.memo});
  if (!CheckBox1_ || !JvImage1_ || !Memo1_) return false;
  Layout();
  return true;
}

void NotesPage::Layout() {
  // The panels are docked at the top in this order; hidden ones take no room.
  int top = 0;
  const struct {
    ui::Panel& strip;
    int height;
    bool shown;
  } strips[] = {{*Panel6_, Panel6Height, !helpMode_},
                {*Panel7_, Panel7Height, !helpMode_},
                {*Panel9_, Panel9Height, helpMode_}};
  for (const auto& each : strips) {
    each.strip.setVisible(each.shown);
    if (!each.shown) continue;
    each.strip.setBounds({0, top, width_, top + each.height});
    top += each.height;
  }
  Memo1_->setBounds({0, top, width_, height_});
}

void NotesPage::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  Layout();
}

void NotesPage::ShowNotes() {
  helpMode_ = false;
  Layout();
  Memo1_->setReadOnly(false);
  actions().Load(*this);
}

void NotesPage::ShowHelp() {
  helpMode_ = true;
  std::vector<std::string> lines(HelpTextLines().begin(), HelpTextLines().end());
  setMemoText(panel::JoinLines(lines));
  Layout();
  Memo1_->setReadOnly(true);
}

void NotesPage::LoadNotes(const std::string& fileBytes) {
  setMemoText(panel::JoinLines(panel::NotesFromFile(fileBytes, services_.codePage)));
}

void NotesPage::Closing() {
  if (!Memo1_->readOnly() && CheckBox1_->checked()) actions().Save(*this);
}

void NotesPage::JvImage1Click() {
  // A missing help file, or none to show it with, fails silently.
  services_.shell.execute({.owner = owner_,
                           .verb = nullptr,
                           .file = services_.paths.ProgramDir + "Help\\Vandrel_Help.chm",
                           .parameters = "",
                           .show = SW_SHOWMAXIMIZED});
}

std::string NotesPage::memoText() { return win32::toUtf8(Memo1_->text()); }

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
