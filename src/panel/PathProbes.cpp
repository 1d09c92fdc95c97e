#include "panel/PathProbes.h"

#include <utility>

namespace vandrel::panel {

PathProbes::~PathProbes() {
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void PathProbes::start(std::shared_ptr<const std::vector<std::string>> paths) {
  const bool any = paths && !paths->empty();
  {
    const std::lock_guard lock(mutex_);
    paths_ = any ? std::move(paths) : nullptr;
    next_ = taken_ = 0;
    found_.clear();
    ++generation_;
  }
  if (!any) return;
  if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
  wake_.notify_one();
}

std::vector<PathLook> PathProbes::take() {
  const std::lock_guard lock(mutex_);
  taken_ += found_.size();
  if (paths_ && taken_ == paths_->size()) paths_.reset();
  return std::exchange(found_, {});
}

bool PathProbes::done() const {
  const std::lock_guard lock(mutex_);
  return !paths_;
}

void PathProbes::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || (paths_ && next_ < paths_->size()); });
    if (quit_) return;
    // The paths stay whole while this holds them, whatever a new start does.
    const std::shared_ptr<const std::vector<std::string>> paths = paths_;
    const std::size_t generation = generation_;
    const std::string& path = (*paths)[next_];
    lock.unlock();
    PathLook look{PathKind::Missing};
    try {
      look = lookAt_(path);
    } catch (...) {
      // Nothing to open there: shown as missing.
    }
    lock.lock();
    if (generation != generation_) continue;
    found_.push_back(look);
    ++next_;
  }
}

}  // namespace vandrel::panel
