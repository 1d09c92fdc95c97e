#include "session/window/ApplicationSession.h"

#include "platform/Error.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/OwnMessage.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/SystemMessage.h"

namespace vandrel {

namespace {

// Posted by Start, so that the start-up sequence runs from the message loop.
constexpr UINT StartMessage = WM_APP + 1;
// Posted by the update check's worker thread with its job's number.
constexpr UINT UpdateAnsweredMessage = WM_APP + 2;
// The command-file import's own messages and timer.
constexpr UINT ImportMessage = WM_APP + 3;
constexpr UINT_PTR ImportSliceTimer = 1;
// Posted by the data folder's watch when something in the folder changed.
constexpr UINT DataFolderChangedMessage = WM_APP + 4;
// Ticks when a changed commands.xml is to be looked at again, to see whether it has settled.
constexpr UINT_PTR DataFolderSettleTimer = 2;
// Posted by the start-up's document load once commands.xml is prepared.
constexpr UINT DocumentPreparedMessage = WM_APP + 5;

}  // namespace

ApplicationSession::ApplicationSession(ui::ApplicationWindow& window, SessionServices services,
                                       SessionWindows& windows)
    : window_(window),
      mutexes_(win32::CreateMutexes("VandrelMutex")),
      commandFiles_(window, ImportMessage, ImportSliceTimer,
                    {services.importFiles, services.origin, services.environment, services.store,
                     services.ports.dialogs, windows}),
      dataFolderSettling_(window, DataFolderSettleTimer),
      session_(std::move(services), windows, *this) {
  window_.setMessageHandler(
      [this](UINT message, WPARAM wParam, LPARAM lParam) { return handleMessage(message, wParam, lParam); });
}

ApplicationSession::~ApplicationSession() { window_.setMessageHandler({}); }

void ApplicationSession::Start() {
  // Without it the start-up sequence never runs: that is the user's to hear.
  if (!ui::PostOwnMessage(window_.hwnd(), StartMessage))
    throw Error("Cannot start up: " + win32::systemMessage(GetLastError()));
}

bool ApplicationSession::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (commandFiles_.handleMessage(message, wParam, lParam)) return true;
  switch (message) {
    case StartMessage:
      session_.FormShow();
      return true;
    case DocumentPreparedMessage:
      session_.FormShowDocumentPrepared();
      return true;
    case UpdateAnsweredMessage:
      // Not the check that runs, or not ended: nothing to tell.
      if (const std::optional<HttpOutcome> outcome = IdHTTP1_.finish(wParam))
        session_.updateAnswered(*outcome);
      return true;
    case DataFolderChangedMessage:
      session_.dataFolderChanged();
      return true;
    case WM_TIMER:
      if (!dataFolderSettling_.ticked(wParam)) return false;
      session_.dataFolderChanged();
      return true;
    default:
      return false;
  }
}

void ApplicationSession::documentPrepared() {
  if (!ui::PostOwnMessage(window_.hwnd(), DocumentPreparedMessage))
    win32::traceFailure(L"PostMessageW(document prepared)", GetLastError());
}

void ApplicationSession::watchDataFolder(const std::string& folder) {
  dataFolderWatch_ = ui::FolderWatch::Start(folder, window_.hwnd(), DataFolderChangedMessage);
}

void ApplicationSession::dataFolderNoticeTaken() {
  if (dataFolderWatch_) dataFolderWatch_->handled();
}

void ApplicationSession::lookAtDataFolderAgain(std::optional<std::chrono::milliseconds> wait) {
  dataFolderSettling_.stop();
  if (wait) dataFolderSettling_.start(static_cast<UINT>(wait->count()));
}

bool ApplicationSession::startUpdateRequest(const HttpRequest& request) {
  return IdHTTP1_.start(window_.hwnd(), UpdateAnsweredMessage, request);
}

void ApplicationSession::importCommandFile(const std::string& path) { commandFiles_.add(path); }

void ApplicationSession::endProgram() {
  // What an import has applied so far is kept; a failed save is told before the program ends.
  try {
    commandFiles_.stop();
  } catch (const Error& error) {
    ui::ShowErrorBox(error.what());
  }
  PostQuitMessage(0);
}

}  // namespace vandrel
