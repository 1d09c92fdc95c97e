#pragma once
// The windows' shell for tests (Windows side only): every request is recorded, and reported as started
// unless the test says it is refused.

#include <vector>

#include "platform/ui/Shell.h"

namespace vandrel::fakes {

class RecordingShell : public ui::Shell {
 public:
  bool execute(const Request& request) override {
    requests.push_back(request);
    return starts;
  }
  std::vector<Request> requests;
  bool starts = true;
};

}  // namespace vandrel::fakes
