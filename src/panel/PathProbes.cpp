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

void PathProbes::start(std::shared_ptr<const std::vector<std::string>> texts) {
  const bool any = texts != nullptr;
  {
    const std::lock_guard lock(mutex_);
    texts_ = std::move(texts);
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
  return std::exchange(found_, {});
}

bool PathProbes::done() const {
  const std::lock_guard lock(mutex_);
  return !texts_ || (found_.empty() && taken_ == texts_->size());
}

void PathProbes::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || (texts_ && next_ < texts_->size()); });
    if (quit_) return;
    // The texts stay whole while this holds them, whatever a new start does.
    const std::shared_ptr<const std::vector<std::string>> texts = texts_;
    const std::size_t generation = generation_;
    const std::string& text = (*texts)[next_];
    const std::string path = text.substr(0, text.find('\r'));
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
