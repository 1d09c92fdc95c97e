#pragma once
// Case for tests: only A to Z fold, every other unit compares exactly.

#include "platform/ports/TextCase.h"

namespace vandrel::fakes {

class AsciiTextCase : public TextCase {
 public:
  bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) override;
};

}  // namespace vandrel::fakes
