#pragma once
// The callers of the update check: a request while a check runs joins it instead of starting another,
// and each caller's "when told" runs once, after the check that it started or joined was told.

#include <functional>
#include <vector>

namespace vandrel {

class JoinedUpdateCheck {
 public:
  using WhenTold = std::function<void()>;

  // True when no check runs: the caller starts one. `whenTold` may be empty.
  bool join(WhenTold whenTold);
  // The running check has its outcome: the next request starts a new one, even while this outcome is
  // told. Gives what its callers run once it is told, in the order they came.
  std::vector<WhenTold> ended();

 private:
  bool running_ = false;
  std::vector<WhenTold> callers_;
};

}  // namespace vandrel
