#pragma once
// An HTTP GET on a worker thread of its own, so that the windows go on working while it waits; its
// outcome comes back to a window as a posted message. One request at a time.

#include <windows.h>

#include "platform/ports/Http.h"

namespace vandrel::ui {

class BackgroundHttpGet {
 public:
  // Starts the request; `window` receives `message` with the outcome in lParam when it ends. False, and
  // nothing started, while an earlier request still runs or when no thread can be made.
  bool start(HWND window, UINT message, HttpRequest request);
  // The outcome carried by the message's lParam; a new request may start from here on.
  HttpOutcome finish(LPARAM lParam);
  bool running() const { return running_; }

 private:
  bool running_ = false;
};

}  // namespace vandrel::ui
