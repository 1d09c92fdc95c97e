#pragma once
// The process's environment variables (GetEnvironmentVariableW).

#include "platform/ports/Environment.h"

namespace vandrel::win32 {

class Win32Environment : public Environment {
 public:
  std::optional<std::string> variable(const std::string& name) override;
};

}  // namespace vandrel::win32
