#include "session/StartupDocumentLoad.h"

#include <system_error>
#include <utility>

namespace vandrel {

StartupDocumentLoad::StartupDocumentLoad(const store::ShortcutStore& store, std::string commandsPath,
                                         std::function<void()> prepared)
    : commandsPath_(std::move(commandsPath)), whenPrepared_(std::move(prepared)) {
  try {
    worker_ = std::thread([this, &store] { prepare(store); });
  } catch (const std::system_error&) {
    prepare(store);
  }
}

StartupDocumentLoad::~StartupDocumentLoad() {
  if (worker_.joinable()) worker_.join();
}

void StartupDocumentLoad::prepare(const store::ShortcutStore& store) {
  try {
    document_ = store.prepare(commandsPath_);
  } catch (...) {
    failure_ = std::current_exception();
  }
  std::function<void()> prepared;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
    prepared = std::move(whenPrepared_);
  }
  if (prepared) prepared();
}

void StartupDocumentLoad::whenPrepared(std::function<void()> prepared) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!done_) {
      whenPrepared_ = std::move(prepared);
      return;
    }
  }
  prepared();
}

store::PreparedDocument StartupDocumentLoad::take() {
  if (worker_.joinable()) worker_.join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  store::PreparedDocument document = std::move(document_.value());
  document_.reset();
  return document;
}

}  // namespace vandrel
