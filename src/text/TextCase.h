#pragma once
// Comparing texts without regard to case by the platform's rules, for the completion of typed words.

#include <string_view>

namespace vandrel {

class TextCase {
 public:
  virtual ~TextCase() = default;
  // Whether two UTF-16 texts are equal once upper-cased unit by unit.
  virtual bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) = 0;
};

}  // namespace vandrel
