#pragma once
// Case for tests: only A to Z fold, and the units put in `alsoUpper` (as the system's tables upper-case
// some letters outside ASCII, even to ASCII ones); every other unit compares exactly.

#include <map>

#include "text/TextCase.h"

namespace vandrel::fakes {

class AsciiTextCase : public TextCase {
 public:
  bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) override;

  std::map<char16_t, char16_t> alsoUpper;
};

}  // namespace vandrel::fakes
