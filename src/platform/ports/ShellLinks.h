#pragma once
// Reads the target path of a shell link (.lnk) file.

#include <string>

namespace vandrel {

class ShellLinks {
 public:
  virtual ~ShellLinks() = default;
  // The link's target path alone (no arguments); empty when the link cannot be read.
  virtual std::string targetOf(const std::string& linkPath) = 0;
};

}  // namespace vandrel
