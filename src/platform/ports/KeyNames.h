#pragma once
// The current keyboard layout's names of keys, for the keys a hot key text names by layout.

#include <string>
#include <string_view>

namespace vandrel {

class KeyNames {
 public:
  virtual ~KeyNames() = default;
  // The layout's name of the virtual key (UTF-8), empty when it has none.
  virtual std::string nameOf(unsigned virtualKey) = 0;
  // `text` in lower case by the platform's rules, so that layout names outside A to Z ("Ü") match what
  // the lower-case input line holds.
  virtual std::string lowerCase(std::string_view text) = 0;
};

}  // namespace vandrel
