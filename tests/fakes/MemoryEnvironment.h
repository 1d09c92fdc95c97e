#pragma once
// Environment variables for tests: whatever the test puts in `variables`, names compared as the system
// compares them (A to Z folded).

#include <map>
#include <optional>
#include <string>

#include "platform/ports/Environment.h"
#include "text/AsciiCase.h"

namespace vandrel::fakes {

class MemoryEnvironment : public Environment {
 public:
  std::optional<std::string> variable(const std::string& name) override {
    for (const auto& [key, value] : variables)
      if (equalsIgnoreAsciiCase(key, name)) return value;
    return std::nullopt;
  }

  std::map<std::string, std::string> variables;
};

}  // namespace vandrel::fakes
