#pragma once
// Shell notifications for tests: counted, sent nowhere.

#include "platform/ports/ShellNotifications.h"

namespace vandrel::fakes {

class CountingShellNotifications : public ShellNotifications {
 public:
  void associationsChanged() override { ++count; }
  int count = 0;
};

}  // namespace vandrel::fakes
