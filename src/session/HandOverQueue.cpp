#include "session/HandOverQueue.h"

#include <utility>

namespace vandrel {

void HandOverQueue::received(const std::vector<std::string>& arguments) {
  if (started_)
    act_(arguments);
  else
    waiting_.push_back(arguments);
}

void HandOverQueue::started() {
  // Started first: what arrives while a waiting one is acted on (a box pumps messages) is acted on at once.
  started_ = true;
  for (const std::vector<std::string>& arguments : std::exchange(waiting_, {})) act_(arguments);
}

}  // namespace vandrel
