#include "platform/ui/FolderWatch.h"

#include <atomic>

#include "platform/ui/OwnMessage.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {
namespace {

// The folder is taken as quiet after this long without a change, and a notice waits no longer than
// kLongestWaitMs for quiet: a change is told within a second even while a program keeps writing.
constexpr DWORD kQuietMs = 150;
constexpr DWORD kLongestWaitMs = 600;

constexpr DWORD kChanges =
    FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE;

}  // namespace

struct FolderWatch::Watch {
  Watch(HWND to, UINT notice) : window(to), message(notice) {}
  void run();
  // False when the watch is to end.
  bool waitUntilQuiet();

  const HWND window;
  const UINT message;
  win32::FindChangeHandle change;
  win32::KernelHandle stop;
  std::atomic<bool> posted{false};
};

std::unique_ptr<FolderWatch> FolderWatch::Start(const std::string& folder, HWND window, UINT message) {
  const auto watch = std::make_shared<Watch>(window, message);
  const std::wstring path = win32::extendedLengthPath(folder).value_or(win32::toUtf16(folder));
  watch->change.reset(FindFirstChangeNotificationW(path.c_str(), FALSE, kChanges));
  if (!watch->change) {
    win32::traceFailure(L"FindFirstChangeNotificationW", path, GetLastError());
    return nullptr;
  }
  watch->stop.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!watch->stop) {
    win32::traceFailure(L"CreateEventW", GetLastError());
    return nullptr;
  }
  auto held = std::make_unique<std::shared_ptr<Watch>>(watch);
  std::unique_ptr<FolderWatch> started(new FolderWatch(watch));
  started->thread_.reset(CreateThread(nullptr, 0, Run, held.get(), 0, nullptr));
  if (!started->thread_) {
    win32::traceFailure(L"CreateThread", GetLastError());
    return nullptr;
  }
  held.release();  // the thread's now
  return started;
}

FolderWatch::~FolderWatch() {
  if (!thread_) return;
  if (!SetEvent(watch_->stop.get())) {
    // The thread would never end: it is left to the end of the process rather than waited for.
    win32::traceFailure(L"SetEvent", GetLastError());
    return;
  }
  if (WaitForSingleObject(thread_.get(), INFINITE) != WAIT_OBJECT_0)
    win32::traceFailure(L"WaitForSingleObject(watch thread)", GetLastError());
}

void FolderWatch::handled() { watch_->posted = false; }

DWORD WINAPI FolderWatch::Run(void* watch) {
  const std::unique_ptr<std::shared_ptr<Watch>> held(static_cast<std::shared_ptr<Watch>*>(watch));
  (*held)->run();
  return 0;
}

void FolderWatch::Watch::run() {
  const HANDLE events[] = {stop.get(), change.get()};
  for (;;) {
    const DWORD woken = WaitForMultipleObjects(2, events, FALSE, INFINITE);
    if (woken != WAIT_OBJECT_0 + 1) {
      if (woken != WAIT_OBJECT_0)
        win32::traceFailure(L"WaitForMultipleObjects(folder watch)", GetLastError());
      return;
    }
    if (!waitUntilQuiet()) return;
    if (posted.exchange(true)) continue;
    if (!PostOwnMessage(window, message)) {
      win32::traceFailure(L"PostMessageW(folder changed)", GetLastError());
      posted = false;
    }
  }
}

bool FolderWatch::Watch::waitUntilQuiet() {
  const HANDLE events[] = {stop.get(), change.get()};
  for (DWORD waited = 0;; waited += kQuietMs) {
    if (!FindNextChangeNotification(change.get())) {
      win32::traceFailure(L"FindNextChangeNotification", GetLastError());
      return false;
    }
    if (waited >= kLongestWaitMs) return true;
    const DWORD woken = WaitForMultipleObjects(2, events, FALSE, kQuietMs);
    if (woken == WAIT_TIMEOUT) return true;
    if (woken != WAIT_OBJECT_0 + 1) {
      if (woken != WAIT_OBJECT_0)
        win32::traceFailure(L"WaitForMultipleObjects(folder watch)", GetLastError());
      return false;
    }
  }
}

}  // namespace vandrel::ui
