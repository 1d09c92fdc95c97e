#pragma once
// A shell that only records what it was asked to open.

#include <vector>

#include "platform/ui/Shell.h"

namespace vandrel::testing {

class RecordingShell : public ui::Shell {
 public:
  bool execute(const Request& request) override {
    requests.push_back(request);
    return true;
  }
  std::vector<Request> requests;
};

}  // namespace vandrel::testing
