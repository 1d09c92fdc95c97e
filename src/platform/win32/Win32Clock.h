#pragma once
// The system's local time (GetLocalTime).

#include "platform/ports/Clock.h"

namespace vandrel::win32 {

class Win32Clock : public Clock {
 public:
  LocalTime now() override;
};

}  // namespace vandrel::win32
