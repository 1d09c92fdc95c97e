#pragma once
// Watches a folder for files written, created, renamed or removed, on a worker thread of its own
// (FindFirstChangeNotificationW), and posts a message to a window once the folder has been quiet for a
// moment: an editor's save in several steps comes as one notice. Until the window has handled a notice,
// further changes add none. Stopped, and its thread ended, when the object ends.

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/win32/UniqueHandle.h"

namespace vandrel::ui {

class FolderWatch {
 public:
  // Nothing, traced, when the folder cannot be watched.
  static std::unique_ptr<FolderWatch> Start(const std::string& folder, HWND window, UINT message);
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch();

  // The window has taken the notice: a change from now on posts the next one.
  void handled() { posted_ = false; }

 private:
  FolderWatch(HWND window, UINT message) : window_(window), message_(message) {}
  static DWORD WINAPI Run(void* self);
  void watch();
  // False when the watch is to end.
  bool waitUntilQuiet();

  HWND window_;
  UINT message_;
  win32::FindChangeHandle change_;
  win32::KernelHandle stop_;
  win32::KernelHandle thread_;
  std::atomic<bool> posted_{false};
};

}  // namespace vandrel::ui
