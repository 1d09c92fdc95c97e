#include "fakes/LatinCollation.h"

#include <algorithm>

namespace vandrel::fakes {

namespace {

// Byte `i` of `text` after folding. U+00C0..U+00DE are C3 80..C3 9E in UTF-8 and their small letters lie
// 0x20 further; 0xC3 is always a lead byte, so looking one byte back is enough.
unsigned char foldedByte(std::string_view text, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (i > 0 && static_cast<unsigned char>(text[i - 1]) == 0xC3 && c >= 0x80 && c <= 0x9E && c != 0x97)
    return static_cast<unsigned char>(c + 0x20);
  return c;
}

}  // namespace

int LatinCollation::compareIgnoreCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = foldedByte(a, i);
    const unsigned char y = foldedByte(b, i);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace vandrel::fakes
