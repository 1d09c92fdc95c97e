#pragma once
// NotesPanel in its two modes: the notes page (auto-save check box, the five note buttons, the editable
// memo) and the help page (the help button strip and the read-only list of commands).

#include <array>
#include <memory>
#include <string>

#include "panel/NotesActions.h"
#include "panel/NotesPageLayout.h"
#include "panel/window/HelpFileButton.h"
#include "panel/window/PanelServices.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FlatButton.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Page.h"
#include "platform/ui/Panel.h"

namespace vandrel {

class NotesPage : public ui::Page, private panel::NotesView {
 public:
  // Nothing when a window cannot be made.
  static std::unique_ptr<NotesPage> Create(const PageArgs& args);

  void ShowNotes();  // the notes mode, with the notes file loaded
  void ShowHelp();   // the help mode, with the list of commands
  // The notes file into the memo, as start-up asks, whatever the mode.
  void LoadNotes() { actions().Load(*this); }
  // The window closes: in the notes mode with "auto save on exit" checked, the notes are written.
  void Closing();

  ui::Memo& Memo1() { return *Memo1_; }
  ui::CheckBox& CheckBox1() { return *CheckBox1_; }
  ui::Panel& Panel6() { return *Panel6_; }
  ui::Panel& Panel7() { return *Panel7_; }
  ui::Panel& Panel9() { return *Panel9_; }
  HelpFileButton& JvImage1() { return *JvImage1_; }
  void SpeedButton11Click() { actions().Save(*this); }
  void SpeedButton13Click() { actions().Clear(*this); }
  void SpeedButton12Click() { actions().Export(*this); }
  void SpeedButton14Click() { actions().Import(*this); }
  void SpeedButton15Click() { actions().Append(*this); }
  void JvImage1Click();

 protected:
  bool buildControls() override;
  // Fonts and pictures anew at the scale of another display.
  void scaleChanged(DisplayScale scale) override;
  void layOut(int width, int height) override;

 private:
  explicit NotesPage(const PageArgs& args);
  void MakeFonts();
  // SpeedButton11 to 15 in their order on the strip.
  std::array<ui::FlatButton*, 5> Buttons() const;
  // The strips of the mode, docked at the top, and the memo below them.
  void Layout();
  // On the notes file of the data folder, which start-up sets after the window is made.
  panel::NotesActions actions() {
    return {*services_.files, services_.codePage, services_.paths.DataDir + "notes.txt"};
  }

  std::string memoText() override;
  void setMemoText(const std::string& text) override;
  bool confirm(const std::string& question) override;
  std::optional<std::string> chooseFileToImport() override;
  std::optional<std::string> chooseFileToExport() override;

  HWND owner_;
  PanelServices services_;
  DisplayScale scale_;  // whose rendering of the help button's pictures is shown
  NotesPageLayout layout_;
  ui::UniqueFont windowFont_, memoFont_;
  int width_ = 0, height_ = 0;
  bool helpMode_ = false;
  std::unique_ptr<ui::Panel> Panel6_, Panel7_, Panel9_;
  std::unique_ptr<ui::CheckBox> CheckBox1_;
  std::unique_ptr<ui::FlatButton> SpeedButton11_, SpeedButton13_, SpeedButton12_, SpeedButton14_,
      SpeedButton15_;
  std::unique_ptr<HelpFileButton> JvImage1_;
  std::unique_ptr<ui::Memo> Memo1_;
};

}  // namespace vandrel
