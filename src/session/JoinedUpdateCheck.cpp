#include "session/JoinedUpdateCheck.h"

#include <utility>

namespace vandrel {

bool JoinedUpdateCheck::join(WhenTold whenTold) {
  if (whenTold) callers_.push_back(std::move(whenTold));
  return !std::exchange(running_, true);
}

std::vector<JoinedUpdateCheck::WhenTold> JoinedUpdateCheck::ended() {
  running_ = false;
  return std::exchange(callers_, {});
}

}  // namespace vandrel
