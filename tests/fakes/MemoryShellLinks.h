#pragma once
// Shell links for tests: `targets` maps a link path to its target; any other link reads as unreadable.
// `read` records every link path asked for.

#include <map>
#include <string>
#include <vector>

#include "platform/ports/ShellLinks.h"

namespace vandrel::fakes {

class MemoryShellLinks : public ShellLinks {
 public:
  std::string targetOf(const std::string& linkPath) override;

  std::map<std::string, std::string> targets;
  std::vector<std::string> read;
};

}  // namespace vandrel::fakes
