#pragma once
// A window timer (WM_TIMER with its own id) that can be started and stopped.

#include <windows.h>

#include "platform/ui/Window.h"
#include "platform/win32/DebugTrace.h"

namespace vandrel::ui {

class Timer {
 public:
  // `owner` gets the ticks; it may be created after this timer, as long as it exists when started.
  Timer(const Window& owner, UINT_PTR id) : owner_(owner), id_(id) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { stop(); }

  // A timer the system refuses never ticks: what waits for it does not happen, and the failure is traced.
  void start(UINT milliseconds) {
    running_ = SetTimer(owner_.hwnd(), id_, milliseconds, nullptr) != 0;
    if (!running_) win32::traceFailure(L"SetTimer", GetLastError());
  }
  void stop() {
    if (running_) win32::traced(KillTimer(owner_.hwnd(), id_), L"KillTimer");
    running_ = false;
  }
  // Whether a WM_TIMER's wParam is this timer's tick.
  bool ticked(WPARAM timerId) const { return running_ && timerId == id_; }

 private:
  const Window& owner_;
  UINT_PTR id_;
  bool running_ = false;
};

}  // namespace vandrel::ui
