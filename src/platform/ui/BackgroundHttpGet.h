#pragma once
// An HTTP GET on a worker thread of its own, so that the windows go on working while it waits. Its end
// is told to a window by a posted message of the program's own (OwnMessage.h) that carries only the
// job's number: the outcome itself stays in here, handed out only for the job that is waited for and has
// ended. One request at a time.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/ports/Http.h"

namespace vandrel::ui {

class BackgroundHttpGet {
 public:
  BackgroundHttpGet();
  // Starts the request; `window` receives `message` with the job's number in wParam when it ends. False,
  // and nothing started, while an earlier request still runs or when no thread can be made.
  bool start(HWND window, UINT message, HttpRequest request);
  // The outcome of the job that `wParam` names, once it has ended; a new request may start from then on.
  // Nothing for another number, or while the job still runs.
  std::optional<HttpOutcome> finish(WPARAM wParam);
  bool running() const { return running_; }

  struct Job;  // shared with the worker, which may outlive this object

 private:
  std::shared_ptr<Job> job_;
  bool running_ = false;
};

}  // namespace vandrel::ui
