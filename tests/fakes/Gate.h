#pragma once
// Where a fake's caller waits until the test opens it, as a call to a host that does not answer waits:
// the test learns when a caller has come, and lets it go at a moment of its own choosing.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vandrel::fakes {

class Gate {
 public:
  // Waits here until the gate is open.
  void pass() {
    std::unique_lock lock(mutex_);
    ++reached_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  // Whether a caller has come within `timeout`.
  bool waitUntilReached(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return reached_ > 0; });
  }
  void open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int reached_ = 0;
  bool open_ = false;
};

}  // namespace vandrel::fakes
