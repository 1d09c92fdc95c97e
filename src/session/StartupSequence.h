#pragma once
// The start-up sequence, run once when the command bar is first shown. An error raised by a step goes
// to the caller (the general error report of the message that ran it) and the remaining steps do not
// run; what the earlier steps set up stays.

#include <string>
#include <string_view>
#include <vector>

#include "commandbar/BarHotKey.h"
#include "platform/ports/Clock.h"
#include "platform/ports/Dialogs.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/KeyNames.h"
#include "platform/ports/KnownFolders.h"
#include "platform/ports/Registry.h"
#include "platform/ports/ShellNotifications.h"
#include "settings/ProgramPaths.h"
#include "settings/SearchHosts.h"
#include "store/ShortcutStore.h"

namespace vandrel {

// What the sequence asks of the program's windows (the command bar, the application window and the
// manager panel).
class StartupWindow : public BarHotKey {
 public:
  // Closes the main window: the message loop ends once the sequence has run.
  virtual void closeBar() = 0;
  // No taskbar button.
  virtual void hideApplicationWindow() = 0;
  // Desktop width, 1 pixel high, docked at the top of the work area.
  virtual void dockBar() = 0;
  // The bar opens with "\help" selected and the balloon "Press ENTER to start.".
  virtual void showWelcome() = 0;
  // The notes editor loads notes.txt from the data folder, or creates it empty.
  virtual void loadNotes() = 0;
  virtual void setSearchHosts(const SearchHosts& hosts) = 0;
  // A plain message box, waited for.
  virtual void showMessage(const std::string& text) = 0;
  // `step` has just ended: a mark for the start-up trace.
  virtual void stepDone(std::string_view /*step*/) {}
};

struct StartupPorts {
  Registry& registry;
  FileSystem& files;
  KnownFolders& knownFolders;
  KeyNames& keyNames;
  ShellNotifications& notifications;
  Dialogs& dialogs;  // the offer to restore a damaged commands file, and the update check's answers
  Clock& clock;      // the name the damaged file is kept under
};

// Where step 8 finds commands.xml, found without changing anything, so that reading it may begin before
// the sequence runs.
std::string CommandsPathOf(const StartupPorts& ports);

// The sequence in two halves, so that the document can be read while the bar already answers.
// `programPath`: full path of the running program file; `arguments`: the command-line arguments after
// the program name. The first half runs steps 1 to 10 but 6 and sets `paths` as it goes: the bar is
// docked, its hot key registered and commands.xml there to be read, at `paths.CommandsPath`.
void BeginStartupSequence(const std::string& programPath, const std::vector<std::string>& arguments,
                          const StartupPorts& ports, StartupWindow& window, ProgramPaths& paths);
// Steps 11 to 14, with commands.xml as `store.prepare(paths.CommandsPath)` gave it: opens `store` on it,
// which announces its lists; then step 6, the file type. A commands file that is not
// well-formed, and not restored from a copy when that is offered, raises vandrel::Error.
void FinishStartupSequence(store::PreparedDocument prepared, const std::string& programPath,
                           const StartupPorts& ports, store::ShortcutStore& store, StartupWindow& window,
                           const ProgramPaths& paths);

}  // namespace vandrel
