#pragma once
// The program's four windows, made in their order (command bar, manager panel, launch popup, about box),
// all hidden, and wired together: what the bar's commands open, the about box's update check, and the
// one notice that the lists changed, which reaches the bar and the panel from here.

#include <memory>
#include <string>

#include "commandbar/OtherWindows.h"
#include "commandbar/window/TForm2.h"
#include "panel/window/TForm1.h"
#include "popups/window/TForm3.h"
#include "popups/window/TForm4.h"

namespace vandrel {

// The about box works with the bar's shell and registry.
struct ProgramServices {
  BarServices bar;
  PanelServices panel;
};

class ProgramWindows final : private OtherWindows {
 public:
  // `owner`: the hidden application window. Nothing when a window cannot be made.
  static std::unique_ptr<ProgramWindows> Create(HWND owner, ProgramServices services);

  TForm2& bar() { return *bar_; }
  TForm1& panel() { return *panel_; }
  TForm3& popup() { return *popup_; }
  TForm4& about() { return *about_; }

 private:
  ProgramWindows() = default;
  void openAddPage() override { panel_->OpenAddPage(); }
  void openEditPage() override { panel_->OpenEditPage(); }
  void openNotesPage() override { panel_->OpenNotesPage(); }
  void openHelpPage() override { panel_->OpenHelpPage(); }
  void openInfoPage() override { panel_->OpenInfoPage(); }
  void loadNotes() override { panel_->LoadNotes(); }
  void showLaunched(PopupPicture picture, const std::string& iconPath) override;
  void showImported() override;
  void showAboutBox() override { about_->Show(); }
  void listsChanged(const store::LoadResult& lists) override;

  std::unique_ptr<TForm2> bar_;
  std::unique_ptr<TForm1> panel_;
  std::unique_ptr<TForm3> popup_;
  std::unique_ptr<TForm4> about_;
};

}  // namespace vandrel
