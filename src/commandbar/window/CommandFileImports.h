#pragma once
// The command files handed over, imported one after the other without holding up the bar: the stages
// that may wait on the file system (a file or paths on an unreachable network host) run on a worker
// thread, the stages that touch the store run on the bar's thread in slices of a few milliseconds, between
// its other messages.

#include <windows.h>

#include <deque>
#include <memory>
#include <string>

#include "commandbar/CommandFileImport.h"
#include "platform/ports/Dialogs.h"
#include "platform/ports/Environment.h"
#include "platform/ports/FileOrigin.h"
#include "platform/ports/FileSystem.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"
#include "store/ShortcutStore.h"

namespace vandrel {

struct CommandFileImportServices {
  FileSystem& files;         // called from the worker thread too: it must be safe for that
  FileOrigin& origin;        // so too
  Environment& environment;  // so too: a path is checked with its variables expanded
  store::ShortcutStore& store;
  Dialogs& dialogs;
  ImportWindow& window;
};

class CommandFileImports {
 public:
  // `owner` receives `message` and the ticks of timer `timerId`, and hands them to handleMessage.
  CommandFileImports(const ui::Window& owner, UINT message, UINT_PTR timerId,
                     CommandFileImportServices services);
  CommandFileImports(const CommandFileImports&) = delete;
  CommandFileImports& operator=(const CommandFileImports&) = delete;

  // Starts the import of `path` (nothing when it names no file), or queues it behind the one that runs.
  void add(std::string path);
  // True when the message was this object's. Raises the errors of the import (vandrel::Error), which
  // ends it; the next one in the queue starts after.
  bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The program is closing: the queue is dropped and the running import stops, what it applied saved
  // (which may raise vandrel::Error). A worker still waiting on the file system is left to end alone.
  void stop();

 private:
  struct Job;
  void startNext();
  void advance();
  void startWorker();
  void scheduleSlice();

  const ui::Window& owner_;
  UINT message_;
  ui::Timer sliceTimer_;
  CommandFileImportServices services_;
  std::deque<std::string> waiting_;
  std::shared_ptr<Job> job_;
  WPARAM serial_ = 0;  // of the running job: messages of a stopped one are not its
  bool workerRunning_ = false;
};

}  // namespace vandrel
