#pragma once
// The program's parts made and wired: the program session on the hidden application window, and the
// four windows (command bar, manager panel, launch popup, about box), all hidden. What the bar's commands
// and the session ask of the other windows is passed on from here, and so is the store's notice that the
// lists changed, to the bar and the panel. The bar is made first and at once; the other three only when
// first wanted, since nothing at start shows them and making the panel's pages would keep the bar from
// being ready. The program and its whole-program tests share it.

#include <memory>
#include <string>
#include <vector>

#include "app/ProgramServices.h"
#include "commandbar/BarActions.h"
#include "commandbar/window/TForm2.h"
#include "panel/NotesCopyMerge.h"
#include "panel/window/TForm1.h"
#include "platform/ui/ApplicationWindow.h"
#include "popups/window/TForm3.h"
#include "popups/window/TForm4.h"
#include "session/ProgramSession.h"
#include "session/window/ApplicationSession.h"
#include "store/LoadResult.h"

namespace vandrel {

class Program final : private SessionWindows, private BarActions {
 public:
  // `application`: the hidden application window, the owner of the others, which outlives the program.
  // Nothing when the bar cannot be made.
  static std::unique_ptr<Program> Create(ui::ApplicationWindow& application, const ProgramServices& services,
                                         const ProgramRun& run);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  // The store, which outlives the program, tells no one any more.
  ~Program() override;

  // Shows the bar; its first showing runs the start-up sequence from the message loop.
  void show();
  // A later start's arguments: the bar comes to the front, so that what they bring is seen, and the
  // session takes them.
  void JvAppInstances1CmdLineReceived(const std::vector<std::string>& arguments);

  ProgramSession& session() { return session_->session(); }
  TForm2& bar() { return *bar_; }
  // Made at the first call; a window that cannot be made raises vandrel::Error (the error box of the
  // command that wanted it), and the next call tries again.
  TForm1& panel();
  TForm3& popup();
  TForm4& about();

 private:
  Program(ui::ApplicationWindow& application, const ProgramServices& services, const ProgramRun& run);
  // The store's notice: every window that shows the lists shows these.
  void showLists(const store::LoadResult& lists);

  // SessionWindows
  void closeBar() override { bar_->closeBar(); }
  void hideApplicationWindow() override;
  void dockBar() override { bar_->dockBar(); }
  void showWelcome() override { bar_->showWelcome(); }
  void loadNotes() override;
  void setSearchHosts(const SearchHosts& hosts) override { bar_->setSearchHosts(hosts); }
  void showMessage(const std::string& text) override;
  void stepDone(std::string_view step) override;
  void switchHotKeyOff() override { bar_->switchHotKeyOff(); }
  void setHotKey(const HotKey& key) override { bar_->setHotKey(key); }
  void showNewShortcuts() override;
  void notesFileChanged() override;
  void prepareInputLine() override { bar_->prepareInputLine(); }
  void openAddress(const std::string& address) override { bar_->Zel_ShellExecute(address, ""); }
  // BarActions
  void openAddPage() override { panel().OpenAddPage(); }
  void openEditPage() override { panel().OpenEditPage(); }
  void openNotesPage() override { panel().OpenNotesPage(); }
  void openHelpPage() override { panel().OpenHelpPage(); }
  void openInfoPage() override { panel().OpenInfoPage(); }
  void showLaunched(PopupPicture picture, const std::string& iconPath) override;
  void showAboutBox() override { about().Show(); }
  void waitForDocument() override { session().FormShowDocumentPrepared(); }
  void importLauncherFile(const std::string& path) override;
  void checkForUpdate() override { session().UpdateCheck(); }
  void barClosed() override { session().barClosed(); }

  ui::ApplicationWindow& application_;
  ProgramServices services_;
  // The notes' conflict copies, merged whether or not the notes page was ever opened.
  panel::NotesCopyMerge notesCopies_;
  // What a panel made later starts from: the lists last shown, and whether start-up loaded the notes.
  store::LoadResult lists_;
  bool notesLoaded_ = false;
  std::unique_ptr<ApplicationSession> session_;
  std::unique_ptr<TForm2> bar_;
  std::unique_ptr<TForm1> panel_;
  std::unique_ptr<TForm3> popup_;
  std::unique_ptr<TForm4> about_;
};

}  // namespace vandrel
