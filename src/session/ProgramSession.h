#pragma once
// What the program does as a whole, beside its windows: the start-up sequence, with commands.xml read on
// a worker while the bar already answers; the data folder followed, a changed commands.xml taken in once
// it has settled and a sync engine's conflict copies of it merged; later starts' hand-overs and the command
// files they bring; the update check. The windows' side of it is SessionWindows (the program's wiring gives
// it), the message loop's side SessionPlatform; what the session's workers find comes back to it on the
// interface thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ports/Environment.h"
#include "platform/ports/FileOrigin.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/Http.h"
#include "session/CommandFileImport.h"
#include "session/ConflictCopyMerge.h"
#include "session/HandOverQueue.h"
#include "session/JoinedUpdateCheck.h"
#include "session/SessionPlatform.h"
#include "session/StartupDocumentLoad.h"
#include "session/StartupSequence.h"
#include "settings/ProgramPaths.h"
#include "store/ShortcutStore.h"

namespace vandrel {

struct SessionServices {
  StartupPorts ports;
  // The files of `ports`, the environment and where a file lies, shared with the command-file import's
  // worker, which a share that does not answer may keep past the program's end.
  std::shared_ptr<FileSystem> importFiles;
  std::shared_ptr<Environment> environment;
  std::shared_ptr<FileOrigin> origin;
  store::ShortcutStore& store;         // opened by the start-up sequence
  ProgramPaths& paths;                 // set by the start-up sequence
  std::string programPath;             // the running program file
  std::vector<std::string> arguments;  // the command line after the program name
  // commands.xml's read, begun before the windows at CommandsPathOf(ports), or none.
  std::shared_ptr<StartupDocumentLoad> documentRead;
};

// What the session asks of the program's windows besides start-up's and the import's steps.
class SessionWindows : public StartupWindow, public ImportWindow {
 public:
  // Something in the data folder changed from outside: the notes editor looks at notes.txt again.
  virtual void notesFileChanged() = 0;
  // The document's worker has started: the bar's input line may load what it needs.
  virtual void prepareInputLine() = 0;
  // The update check's download page, through the shell.
  virtual void openAddress(const std::string& address) = 0;
};

class ProgramSession {
 public:
  ProgramSession(SessionServices services, SessionWindows& windows, SessionPlatform& platform);
  ProgramSession(const ProgramSession&) = delete;
  ProgramSession& operator=(const ProgramSession&) = delete;

  // The start-up sequence's first half, run once from the message loop before any input: commands.xml is
  // then read on a worker, and the sequence ends with FormShowDocumentPrepared.
  void FormShow();
  // The end of the start-up sequence, once commands.xml is read, or at once, waiting for it; nothing once
  // it has run. Also what a typed line waits for.
  void FormShowDocumentPrepared();
  // A later start's arguments. Those that come before the start-up sequence has ended wait for its end.
  void JvAppInstances1CmdLineReceived(const std::vector<std::string>& arguments);
  // A change in the data folder, or the time to look again: a commands.xml changed by another program is
  // taken in once it has settled (the store then announces its lists), or told once when it cannot be
  // read; then the conflict copies a sync engine left of it are merged (ConflictCopyMerge.h).
  void dataFolderChanged();
  // Asks the update script without waiting; its boxes come when the answer does, and `whenTold` runs
  // once they are closed. While a check runs, a second one joins it instead of starting.
  void UpdateCheck(std::function<void()> whenTold = {});
  void updateAnswered(const HttpOutcome& outcome);
  // The main window has closed: the program ends.
  void barClosed();

 private:
  // After the start-up sequence, whether or not it got as far as opening the document.
  void startupEnded(bool documentOpen);
  void actOnArguments(const std::vector<std::string>& arguments);
  // Tells the outcome of the check that ran, then runs what its callers asked for.
  void tellUpdateCheck(const HttpOutcome& outcome);

  SessionServices services_;
  SessionWindows& windows_;
  SessionPlatform& platform_;
  bool closed_ = false;
  HandOverQueue handOvers_{[this](const std::vector<std::string>& arguments) { actOnArguments(arguments); }};
  JoinedUpdateCheck updateCheck_;
  ConflictCopyMerge conflictCopies_;
  // The document opened at start-up is one taken in from the data folder, as a reload is.
  bool documentTakenIn_ = true;
  // commands.xml being read while the bar already answers; gone once the start-up sequence has ended.
  // Last: its worker is joined before the rest goes.
  std::shared_ptr<StartupDocumentLoad> documentLoad_;
};

}  // namespace vandrel
