#pragma once
// The process's environment variables, as the user's shortcuts name them ("%USERPROFILE%").

#include <optional>
#include <string>

namespace vandrel {

class Environment {
 public:
  virtual ~Environment() = default;
  // The value of the variable `name` (case ignored, as the system does); nothing when it is not set.
  virtual std::optional<std::string> variable(const std::string& name) = 0;
};

}  // namespace vandrel
