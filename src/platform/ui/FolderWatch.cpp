#include "platform/ui/FolderWatch.h"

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

std::unique_ptr<FolderWatch> FolderWatch::Start(const std::string& folder, HWND window, UINT message) {
  std::unique_ptr<FolderWatch> watch(new FolderWatch(window, message));
  const std::wstring path = win32::extendedLengthPath(folder).value_or(win32::toUtf16(folder));
  watch->change_.reset(FindFirstChangeNotificationW(path.c_str(), FALSE, kChanges));
  if (!watch->change_) {
    win32::traceFailure(L"FindFirstChangeNotificationW " + path, GetLastError());
    return nullptr;
  }
  watch->stop_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!watch->stop_) {
    win32::traceFailure(L"CreateEventW", GetLastError());
    return nullptr;
  }
  watch->thread_.reset(CreateThread(nullptr, 0, Run, watch.get(), 0, nullptr));
  if (!watch->thread_) {
    win32::traceFailure(L"CreateThread", GetLastError());
    return nullptr;
  }
  return watch;
}

FolderWatch::~FolderWatch() {
  if (!thread_) return;
  if (!SetEvent(stop_.get())) {
    // The thread would never end: it is left to the end of the process rather than waited for.
    win32::traceFailure(L"SetEvent", GetLastError());
    return;
  }
  if (WaitForSingleObject(thread_.get(), INFINITE) != WAIT_OBJECT_0)
    win32::traceFailure(L"WaitForSingleObject(watch thread)", GetLastError());
}

DWORD WINAPI FolderWatch::Run(void* self) {
  static_cast<FolderWatch*>(self)->watch();
  return 0;
}

void FolderWatch::watch() {
  const HANDLE events[] = {stop_.get(), change_.get()};
  for (;;) {
    const DWORD woken = WaitForMultipleObjects(2, events, FALSE, INFINITE);
    if (woken != WAIT_OBJECT_0 + 1) {
      if (woken != WAIT_OBJECT_0)
        win32::traceFailure(L"WaitForMultipleObjects(folder watch)", GetLastError());
      return;
    }
    if (!waitUntilQuiet()) return;
    if (posted_.exchange(true)) continue;
    if (!PostOwnMessage(window_, message_)) {
      win32::traceFailure(L"PostMessageW(folder changed)", GetLastError());
      posted_ = false;
    }
  }
}

bool FolderWatch::waitUntilQuiet() {
  const HANDLE events[] = {stop_.get(), change_.get()};
  for (DWORD waited = 0;; waited += kQuietMs) {
    if (!FindNextChangeNotification(change_.get())) {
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
