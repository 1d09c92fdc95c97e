#pragma once
// The store's comparison "ignoring case": only the letters A to Z are folded to a to z; every other byte,
// including every byte of a non-ASCII character, must match exactly.

#include <string>
#include <string_view>

namespace vandrel::store {

std::string foldAsciiCase(std::string_view text);
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace vandrel::store
