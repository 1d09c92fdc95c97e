#pragma once
// Helpers for driving the program's windows in-process: pumping this thread's messages while waiting,
// and answering the message boxes that a handler shows (they block the thread that shows them).

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vandrel::testing {

// Held by every test that needs the desktop to itself (focus, foreground, hot keys, the work area):
// ctest runs the tests as parallel processes on one Wine desktop.
class DesktopLock {
 public:
  DesktopLock();
  DesktopLock(const DesktopLock&) = delete;
  DesktopLock& operator=(const DesktopLock&) = delete;
  ~DesktopLock();

 private:
  HANDLE mutex_;
};

// Dispatches this thread's messages for `milliseconds`.
void PumpMessages(int milliseconds);
// Dispatches messages until `done` holds or `milliseconds` pass; returns whether it held.
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 3000);

// Types `text` into `window` as WM_CHAR messages, as the keyboard would after translation.
void TypeChars(HWND window, const std::wstring& text);

// A message box seen and closed with OK by the watcher.
struct SeenMessageBox {
  std::wstring caption;
  std::wstring text;
  bool hasIcon = false;
};

// While it lives, a second thread closes every message box of this process with `answer` (IDOK, IDYES,
// IDNO) and records it.
class MessageBoxWatcher {
 public:
  explicit MessageBoxWatcher(int answer = IDOK);
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;
  ~MessageBoxWatcher();
  std::vector<SeenMessageBox> seen();

 private:
  void watch();
  CRITICAL_SECTION lock_;
  std::vector<SeenMessageBox> seen_;
  int answer_;
  volatile bool stop_ = false;
  std::thread thread_;
};

// The window a factory made; the test cannot go on without it.
template <class W>
std::unique_ptr<W> Made(std::unique_ptr<W> window) {
  if (!window) throw std::runtime_error("a window could not be made");
  return window;
}

// The pixel at (x, y) of what `window` and its visible children paint for WM_PRINTCLIENT, as 0xRRGGBB.
unsigned PrintedPixel(HWND window, int width, int height, int x, int y);

// A left click at a point of `window`'s client area, delivered as the mouse would: to the visible child
// under the point, in that child's coordinates.
void ClickAt(HWND window, POINT client);

}  // namespace vandrel::testing
