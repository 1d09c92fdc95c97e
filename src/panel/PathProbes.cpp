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

void PathProbes::start(std::shared_ptr<const std::vector<std::string>> paths) {
  const bool any = paths && !paths->empty();
  {
    const std::lock_guard lock(state_->mutex);
    state_->paths = any ? std::move(paths) : nullptr;
    state_->next = state_->taken = 0;
    state_->found.clear();
    ++state_->generation;
  }
  if (!any) return;
  if (!worker_.joinable()) worker_ = std::thread([state = state_] { Run(state); });
  state_->changed.notify_all();
}

std::vector<PathLook> PathProbes::take() {
  State& state = *state_;
  const std::lock_guard lock(state.mutex);
  state.taken += state.found.size();
  if (state.paths && state.taken == state.paths->size()) state.paths.reset();
  return std::exchange(state.found, {});
}

bool PathProbes::done() const {
  const std::lock_guard lock(state_->mutex);
  return !state_->paths;
}

void PathProbes::Run(const std::shared_ptr<State>& shared) {
  State& state = *shared;
  std::unique_lock lock(state.mutex);
  for (;;) {
    state.changed.wait(lock, [&] { return state.quit || (state.paths && state.next < state.paths->size()); });
    if (state.quit) break;
    // The paths stay whole while this holds them, whatever a new start does.
    const std::shared_ptr<const std::vector<std::string>> paths = state.paths;
    const std::size_t generation = state.generation;
    const std::string& path = (*paths)[state.next];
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
