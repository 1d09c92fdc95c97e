#pragma once
// The command files handed over, imported one after the other without holding up the bar: the stages
// that may wait on the file system (a file or paths on an unreachable network host) run on a worker
// thread, the stages that touch the store run on the interface thread in slices of a few milliseconds,
// between the other messages.

#include <windows.h>

#include <deque>
#include <memory>
#include <string>

#include "platform/ports/Dialogs.h"
#include "platform/ports/Environment.h"
#include "platform/ports/FileOrigin.h"
#include "platform/ports/FileSystem.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"
#include "session/CommandFileImport.h"
#include "store/ShortcutStore.h"

namespace vandrel {

struct CommandFileImportServices {
  // Called from the worker thread too, which they must be safe for, and shared with it: a worker waiting
  // on the file system as the program closes is left to end alone.
  std::shared_ptr<FileSystem> files;
  std::shared_ptr<FileOrigin> origin;        // where the file lies, asked before it is read
  std::shared_ptr<Environment> environment;  // a path is checked with its variables expanded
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

  // Starts the import of `path` (nothing when it names no file), or queues it behind the one that runs
  // or asks.
  void add(std::string path, ImportSource source = ImportSource::CommandFile);
  // True when the message was this object's. Raises the errors of the import (vandrel::Error), which
  // ends it; the next one in the queue starts after. While the question of a downloaded file is open,
  // the import's messages and timer do nothing: the answer alone moves it on.
  bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The program is closing: the queue is dropped and the running import stops, what it applied saved
  // (which may raise vandrel::Error). A worker still waiting on the file system is left to end alone,
  // with the job and the services it shares.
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
  std::deque<std::pair<std::string, ImportSource>> waiting_;
  std::shared_ptr<Job> job_;
  WPARAM serial_ = 0;  // of the running job: messages of a stopped one are not its
  bool workerRunning_ = false;
  bool asking_ = false;  // the question of a downloaded file is open
};

}  // namespace vandrel
