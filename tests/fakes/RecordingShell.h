#pragma once
// The windows' shell for tests (Windows side only): every request is recorded and reported as started.

#include <vector>

#include "platform/ui/Shell.h"

namespace vandrel::fakes {

class RecordingShell : public ui::Shell {
 public:
  bool execute(const Request& request) override {
    requests.push_back(request);
    return true;
  }
  std::vector<Request> requests;
};

}  // namespace vandrel::fakes
