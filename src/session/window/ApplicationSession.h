#pragma once
// The program session on the hidden application window: the start-up sequence run from the message loop,
// and what the session's workers, the data folder's watch and the import's slices post, all arriving as
// the application window's own messages and timers and handed to ProgramSession. It also holds the two
// marker mutexes, for the whole run.

#include <windows.h>

#include <memory>

#include "platform/ui/ApplicationWindow.h"
#include "platform/ui/BackgroundHttpGet.h"
#include "platform/ui/FolderWatch.h"
#include "platform/ui/Timer.h"
#include "platform/win32/MarkerMutexes.h"
#include "session/ProgramSession.h"
#include "session/SessionPlatform.h"
#include "session/window/CommandFileImports.h"

namespace vandrel {

class ApplicationSession final : private SessionPlatform {
 public:
  // Takes the messages of `window`, which outlives it, until it ends. The program is marked as running.
  ApplicationSession(ui::ApplicationWindow& window, SessionServices services, SessionWindows& windows);
  ApplicationSession(const ApplicationSession&) = delete;
  ApplicationSession& operator=(const ApplicationSession&) = delete;
  ~ApplicationSession() override;

  ProgramSession& session() { return session_; }
  // The start-up sequence runs from the message loop, under the general error report, before any input.
  // Raises vandrel::Error when it cannot be asked for.
  void Start();
  // "\import": another launcher's file, queued with the command files.
  void importLauncherFile(const std::string& path) { commandFiles_.add(path, ImportSource::LauncherFile); }

 private:
  bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // SessionPlatform
  void documentPrepared() override;
  void watchDataFolder(const std::string& folder) override;
  void dataFolderNoticeTaken() override;
  void lookAtDataFolderAgain(std::optional<std::chrono::milliseconds> wait) override;
  bool startUpdateRequest(const HttpRequest& request) override;
  void importCommandFile(const std::string& path) override;
  void endProgram() override;

  ui::ApplicationWindow& window_;
  win32::MarkerMutexes mutexes_;
  CommandFileImports commandFiles_;
  ui::BackgroundHttpGet IdHTTP1_;
  std::unique_ptr<ui::FolderWatch> dataFolderWatch_;
  ui::Timer dataFolderSettling_;  // while a changed commands.xml settles
  // Last: its document worker is joined before the rest goes.
  ProgramSession session_;
};

}  // namespace vandrel
