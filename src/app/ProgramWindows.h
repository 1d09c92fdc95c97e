#pragma once
// The program's four windows (command bar, manager panel, launch popup, about box), all hidden, and
// wired together: what the bar's commands open, the about box's update check, and the store's notice
// that the lists changed, which reaches the bar and the panel from here. The bar is made first and at once;
// the other three only when first wanted, since nothing at start shows them and making the panel's
// pages would keep the bar from being ready.

#include <memory>
#include <string>

#include "commandbar/OtherWindows.h"
#include "commandbar/window/TForm2.h"
#include "panel/window/TForm1.h"
#include "popups/window/TForm3.h"
#include "popups/window/TForm4.h"
#include "store/LoadResult.h"

namespace vandrel {

// The about box works with the bar's shell and registry.
struct ProgramServices {
  BarServices bar;
  PanelServices panel;
};

class ProgramWindows final : private OtherWindows {
 public:
  // `owner`: the hidden application window. Nothing when the bar cannot be made.
  static std::unique_ptr<ProgramWindows> Create(HWND owner, ProgramServices services);
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;
  // The store, which outlives the windows, tells no one any more.
  ~ProgramWindows();

  TForm2& bar() { return *bar_; }
  // Made at the first call; a window that cannot be made raises vandrel::Error (the error box of the
  // command that wanted it), and the next call tries again.
  TForm1& panel();
  TForm3& popup();
  TForm4& about();

 private:
  ProgramWindows(HWND owner, ProgramServices services) : owner_(owner), services_(std::move(services)) {}
  void openAddPage() override { panel().OpenAddPage(); }
  void openEditPage() override { panel().OpenEditPage(); }
  void openNotesPage() override { panel().OpenNotesPage(); }
  void openHelpPage() override { panel().OpenHelpPage(); }
  void openInfoPage() override { panel().OpenInfoPage(); }
  void loadNotes() override;
  void dataFolderChanged() override;
  void showLaunched(PopupPicture picture, const std::string& iconPath) override;
  void showImported() override;
  void showAboutBox() override { about().Show(); }
  // The store's notice: every window that shows the lists shows these.
  void showLists(const store::LoadResult& lists);

  HWND owner_;
  ProgramServices services_;
  // What a panel made later starts from: the lists last shown, and whether start-up loaded the notes.
  store::LoadResult lists_;
  bool notesLoaded_ = false;
  std::unique_ptr<TForm2> bar_;
  std::unique_ptr<TForm1> panel_;
  std::unique_ptr<TForm3> popup_;
  std::unique_ptr<TForm4> about_;
};

}  // namespace vandrel
