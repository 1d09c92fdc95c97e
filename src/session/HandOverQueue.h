#pragma once
// Later starts' arguments as the running instance receives them: those that come before the start-up
// sequence has run wait for its end (the document is not open yet), then are acted on in the order they
// came; from then on each is acted on at once.

#include <functional>
#include <string>
#include <vector>

namespace vandrel {

class HandOverQueue {
 public:
  using Act = std::function<void(const std::vector<std::string>& arguments)>;
  explicit HandOverQueue(Act act) : act_(std::move(act)) {}

  void received(const std::vector<std::string>& arguments);
  // The start-up sequence has run, whether or not it failed: a "\x" that waits must still close the
  // program.
  void started();

 private:
  Act act_;
  bool started_ = false;
  std::vector<std::vector<std::string>> waiting_;
};

}  // namespace vandrel
