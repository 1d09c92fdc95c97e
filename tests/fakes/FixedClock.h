#pragma once
// A clock for tests that shows the moment it was set to.

#include "platform/ports/Clock.h"

namespace vandrel::fakes {

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalTime time = {2026, 12, 26, 3, 15, 0}) : time_(time) {}
  LocalTime now() override { return time_; }

 private:
  LocalTime time_;
};

}  // namespace vandrel::fakes
