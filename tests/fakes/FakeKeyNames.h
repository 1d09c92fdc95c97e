#pragma once
// Keyboard layout names for tests: whatever `names` holds. lowerCase folds A to Z and the Latin-1
// capitals (U+00C0 to U+00DE), enough for layout names such as "Ü".

#include <map>
#include <string>

#include "platform/ports/KeyNames.h"

namespace vandrel::fakes {

class FakeKeyNames : public KeyNames {
 public:
  std::string nameOf(unsigned virtualKey) override;
  std::string lowerCase(std::string_view text) override;

  std::map<unsigned, std::string> names;
};

}  // namespace vandrel::fakes
