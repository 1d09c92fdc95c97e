#include "fakes/MemoryShellLinks.h"

namespace vandrel::fakes {

std::string MemoryShellLinks::targetOf(const std::string& linkPath) {
  read.push_back(linkPath);
  auto it = targets.find(linkPath);
  return it == targets.end() ? std::string() : it->second;
}

}  // namespace vandrel::fakes
