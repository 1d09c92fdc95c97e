#pragma once
// commands.xml prepared on a thread of its own while the bar starts (ShortcutStore::prepare: read,
// parsed, indexed, its word lists made), so that the bar's window and hot key need not wait for it. The
// store is opened with it on the interface thread, so that no command ever sees a half-loaded one. It may
// be started before there is a window to wake: whoever takes it says later how to be told.

#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "store/ShortcutStore.h"

namespace vandrel {

class StartupDocumentLoad {
 public:
  // Starts preparing `commandsPath`; `prepared` as whenPrepared's. Without a thread to be had, it is
  // prepared here and now.
  StartupDocumentLoad(const store::ShortcutStore& store, std::string commandsPath,
                      std::function<void()> prepared = {});
  StartupDocumentLoad(const StartupDocumentLoad&) = delete;
  StartupDocumentLoad& operator=(const StartupDocumentLoad&) = delete;
  // Waits for the worker.
  ~StartupDocumentLoad();

  // `prepared` runs once the document is prepared, to wake the thread that takes it: given after that,
  // here and now; given before, on the worker thread, in place of one given before it.
  void whenPrepared(std::function<void()> prepared);
  // The prepared document, waited for when it is not ready yet; raises what preparing it raised. Once.
  store::PreparedDocument take();

 private:
  void prepare(const store::ShortcutStore& store);

  const std::string commandsPath_;
  std::mutex mutex_;
  bool done_ = false;                   // under the mutex
  std::function<void()> whenPrepared_;  // under the mutex
  // Written by the worker before it ends, read only after joining it.
  std::optional<store::PreparedDocument> document_;
  std::exception_ptr failure_;
  std::thread worker_;
};

}  // namespace vandrel
