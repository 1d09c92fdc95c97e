#include "session/StartupDocumentLoad.h"

#include <system_error>
#include <utility>

namespace vandrel {

StartupDocumentLoad::StartupDocumentLoad(const store::ShortcutStore& store, std::string commandsPath,
                                         std::function<void()> prepared) {
  try {
    worker_ = std::thread([this, &store, commandsPath, prepared] {
      prepare(store, commandsPath);
      prepared();
    });
  } catch (const std::system_error&) {
    prepare(store, commandsPath);
    prepared();
  }
}

StartupDocumentLoad::~StartupDocumentLoad() {
  if (worker_.joinable()) worker_.join();
}

void StartupDocumentLoad::prepare(const store::ShortcutStore& store, const std::string& commandsPath) {
  try {
    document_ = store.prepare(commandsPath);
  } catch (...) {
    failure_ = std::current_exception();
  }
}

store::PreparedDocument StartupDocumentLoad::take() {
  if (worker_.joinable()) worker_.join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  store::PreparedDocument document = std::move(document_.value());
  document_.reset();
  return document;
}

}  // namespace vandrel
