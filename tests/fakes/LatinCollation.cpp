#include "fakes/LatinCollation.h"

#include <string>

namespace vandrel::fakes {

namespace {

std::string folded(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // U+00C0..U+00DE are C3 80..C3 9E in UTF-8; their small letters are 0x20 further.
      unsigned char next = static_cast<unsigned char>(out[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return out;
}

}  // namespace

int LatinCollation::compareIgnoreCase(std::string_view a, std::string_view b) {
  return folded(a).compare(folded(b));
}

}  // namespace vandrel::fakes
