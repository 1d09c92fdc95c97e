#pragma once
// What the program session asks of the platform's message loop: its workers' and watch's notices come
// back as calls of ProgramSession on the interface thread (session/window/ApplicationSession gives it,
// on the hidden application window).

#include <chrono>
#include <optional>
#include <string>

#include "platform/ports/Http.h"

namespace vandrel {

class SessionPlatform {
 public:
  virtual ~SessionPlatform() = default;
  // From the document's worker thread, or from FormShow when it is already prepared:
  // ProgramSession::FormShowDocumentPrepared is to run.
  virtual void documentPrepared() = 0;
  // Each change in `folder` is told by ProgramSession::dataFolderChanged, until the program ends; a folder
  // that cannot be watched is traced, and the program works on without it.
  virtual void watchDataFolder(const std::string& folder) = 0;
  // A change told has been taken: the next one is told again.
  virtual void dataFolderNoticeTaken() = 0;
  // ProgramSession::dataFolderChanged again after `wait`, whatever the folder does; nothing: not again.
  virtual void lookAtDataFolderAgain(std::optional<std::chrono::milliseconds> wait) = 0;
  // The update request, without waiting: its outcome comes to ProgramSession::updateAnswered. False, with
  // nothing started, when it cannot be sent.
  virtual bool startUpdateRequest(const HttpRequest& request) = 0;
  // The command file at `path` is imported beside the bar, after those handed over before it.
  virtual void importCommandFile(const std::string& path) = 0;
  // The program ends: the imports stop, what they applied saved (a failed save is told), and the
  // message loop ends.
  virtual void endProgram() = 0;
};

}  // namespace vandrel
