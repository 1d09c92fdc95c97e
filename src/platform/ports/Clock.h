#pragma once
// The wall clock, for names that carry the moment they were made.

namespace vandrel {

// A moment in the user's local time.
struct LocalTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() = 0;
};

}  // namespace vandrel
