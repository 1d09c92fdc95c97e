#include "panel/PathProbes.h"

#include <utility>

namespace vandrel::panel {

PathProbes::~PathProbes() {
  if (!worker_.joinable()) return;
  std::unique_lock lock(state_->mutex);
  state_->quit = true;
  state_->changed.notify_all();
  const bool ended = state_->changed.wait_for(lock, kLetGo, [this] { return state_->ended; });
  lock.unlock();
  if (ended)
    worker_.join();
  else
    worker_.detach();
}

void PathProbes::start(const std::string* texts) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->restart(texts, false);
  }
  if (!worker_.joinable()) worker_ = std::thread([state = state_] { Run(state); });
}

void PathProbes::publish(std::size_t count, bool last) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->published = count;
    state_->last = last;
  }
  state_->changed.notify_all();
}

void PathProbes::stop() {
  const std::lock_guard lock(state_->mutex);
  state_->restart(nullptr, true);
}

std::vector<PathLook> PathProbes::take() {
  const std::lock_guard lock(state_->mutex);
  state_->taken += state_->found.size();
  return std::exchange(state_->found, {});
}

bool PathProbes::done() const {
  const std::lock_guard lock(state_->mutex);
  return state_->last && state_->taken == state_->published;
}

void PathProbes::Run(const std::shared_ptr<State>& shared) {
  State& state = *shared;
  std::unique_lock lock(state.mutex);
  for (;;) {
    state.changed.wait(lock, [&] { return state.quit || (state.texts && state.next < state.published); });
    if (state.quit) break;
    // Copied while the lock keeps the texts from going.
    const std::string& text = state.texts[state.next];
    const std::string path = text.substr(0, text.find('\r'));
    const std::size_t generation = state.generation;
    lock.unlock();
    PathLook look{PathKind::Missing};
    try {
      look = state.lookAt(path);
    } catch (...) {
      // Nothing to open there: shown as missing.
    }
    lock.lock();
    if (generation != state.generation) continue;
    state.found.push_back(look);
    ++state.next;
  }
  state.ended = true;
  state.changed.notify_all();
}

}  // namespace vandrel::panel
