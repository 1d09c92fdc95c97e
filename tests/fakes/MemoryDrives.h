#pragma once
// Drives for tests: the letters in `withMedium` hold one; `asked` records every letter queried.

#include <set>
#include <string>

#include "platform/ports/Drives.h"

namespace vandrel::fakes {

class MemoryDrives : public Drives {
 public:
  bool hasMedium(char letter) override;

  std::set<char> withMedium;
  std::string asked;
};

}  // namespace vandrel::fakes
