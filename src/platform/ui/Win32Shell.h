#pragma once
// The shell through ShellExecuteW.

#include "platform/ui/Shell.h"

namespace vandrel::ui {

class Win32Shell : public Shell {
 public:
  bool execute(const Request& request) override;
};

}  // namespace vandrel::ui
