#pragma once
// Watches a folder for files written, created, renamed or removed, on a worker thread of its own
// (FindFirstChangeNotificationW), and posts a message to a window once the folder has been quiet for a
// moment: an editor's save in several steps comes as one notice. Until the window has handled a notice,
// further changes add none. Stopped, and its thread ended, when the object ends.

#include <windows.h>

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
  void handled();

  // What the thread works with, shared with it: a thread that cannot be told to stop is left to end
  // with the process, and never wakes into what the object's end destroyed.
  struct Watch;

 private:
  explicit FolderWatch(std::shared_ptr<Watch> watch) : watch_(std::move(watch)) {}
  static DWORD WINAPI Run(void* watch);

  std::shared_ptr<Watch> watch_;
  win32::KernelHandle thread_;
};

}  // namespace vandrel::ui
