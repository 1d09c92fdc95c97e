#include "fakes/LatinCollation.h"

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

std::string LatinCollation::sortKey(std::string_view text) {
  std::string key(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) key[i] = static_cast<char>(foldedByte(text, i));
  return key;
}

}  // namespace vandrel::fakes
