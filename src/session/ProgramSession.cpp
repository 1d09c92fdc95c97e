#include "session/ProgramSession.h"

#include <chrono>
#include <utility>

#include "platform/LocalFolder.h"
#include "session/HandOver.h"
#include "session/UpdateCheck.h"
#include "settings/ProductAddresses.h"

namespace vandrel {

ProgramSession::ProgramSession(SessionServices services, SessionWindows& windows, SessionPlatform& platform)
    : services_(std::move(services)),
      windows_(windows),
      platform_(platform),
      conflictCopies_(services_.ports.files, services_.store, LocalFolderOf(services_.ports.knownFolders)) {}

void ProgramSession::FormShow() {
  try {
    BeginStartupSequence(services_.programPath, services_.arguments, services_.ports, windows_,
                         services_.paths);
  } catch (...) {
    startupEnded(false);
    throw;
  }
  // A read begun before the windows is taken as it is: whether it read the file that the sequence found
  // is told once it is done.
  documentLoad_ = std::move(services_.documentRead);
  if (!documentLoad_)
    documentLoad_ = std::make_shared<StartupDocumentLoad>(services_.store, services_.paths.CommandsPath);
  documentLoad_->whenPrepared([this] { platform_.documentPrepared(); });
  // After the document's worker has started: a thread starts only between two loads of a DLL.
  windows_.prepareInputLine();
  // Closed by "\x": the message loop ends before the worker's notice could come, and the sequence is to
  // run whole.
  if (closed_) FormShowDocumentPrepared();
}

void ProgramSession::FormShowDocumentPrepared() {
  if (!documentLoad_) return;
  const std::shared_ptr<StartupDocumentLoad> load = std::move(documentLoad_);
  try {
    store::PreparedDocument prepared = load->take();
    // Read before the sequence, which may have restored or made the file since (or found another): read
    // again when the file there is not the one read.
    if (prepared.identity != services_.ports.files.fileIdentity(services_.paths.CommandsPath))
      prepared = services_.store.prepare(services_.paths.CommandsPath);
    FinishStartupSequence(std::move(prepared), services_.programPath, services_.ports, services_.store,
                          windows_, services_.paths);
  } catch (...) {
    startupEnded(false);
    throw;
  }
  startupEnded(true);
  windows_.stepDone("start-up sequence done");
}

void ProgramSession::startupEnded(bool documentOpen) {
  // A commands.xml that could not be opened is still watched, to be taken in once it is put right.
  if (!services_.paths.DataDir.empty()) {
    platform_.watchDataFolder(services_.paths.DataDir);
    // A change made between the open and the watch's start would wait for the next one; a document that
    // could not be opened has had its box already.
    if (services_.store.isOpen()) dataFolderChanged();
  }
  // A command file opened from the shell started the program: it is imported now that the document is open.
  if (documentOpen && HandOverActionFor(services_.arguments) == HandOverAction::ImportCommandFile)
    platform_.importCommandFile(services_.arguments.front());
  // What came meanwhile is acted on now: a "\x" handed over must close the program all the same.
  handOvers_.started();
}

void ProgramSession::dataFolderChanged() {
  platform_.dataFolderNoticeTaken();
  platform_.lookAtDataFolderAgain(std::nullopt);
  windows_.notesFileChanged();
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  const store::FileOnDiskCheck check = services_.store.followFileOnDisk(now);
  if (check.lookAgainIn) platform_.lookAtDataFolderAgain(check.lookAgainIn);
  if (check.problem) windows_.showMessage(*check.problem);
  const bool tookIn = std::exchange(documentTakenIn_, false) || check.reloaded;
  if (const std::optional<std::string> merged = conflictCopies_.look(services_.paths.DataDir, tookIn))
    windows_.showMessage(*merged);
}

void ProgramSession::JvAppInstances1CmdLineReceived(const std::vector<std::string>& arguments) {
  handOvers_.received(arguments);
}

void ProgramSession::actOnArguments(const std::vector<std::string>& arguments) {
  switch (HandOverActionFor(arguments)) {
    case HandOverAction::CloseProgram:
      windows_.closeBar();
      break;
    case HandOverAction::ImportCommandFile:
      platform_.importCommandFile(arguments.front());
      break;
    case HandOverAction::Nothing:
      break;
  }
}

void ProgramSession::UpdateCheck(std::function<void()> whenTold) {
  if (!updateCheck_.join(std::move(whenTold))) return;
  if (!platform_.startUpdateRequest(UpdateRequest(ReadProductAddresses(services_.ports.registry))))
    tellUpdateCheck(std::nullopt);
}

void ProgramSession::updateAnswered(const HttpOutcome& outcome) { tellUpdateCheck(outcome); }

void ProgramSession::tellUpdateCheck(const HttpOutcome& outcome) {
  const std::vector<JoinedUpdateCheck::WhenTold> callers = updateCheck_.ended();
  TellUpdateOutcome(outcome, services_.ports.dialogs,
                    [this](const std::string& address) { windows_.openAddress(address); });
  for (const JoinedUpdateCheck::WhenTold& then : callers) then();
}

void ProgramSession::barClosed() {
  closed_ = true;
  platform_.endProgram();
}

}  // namespace vandrel
