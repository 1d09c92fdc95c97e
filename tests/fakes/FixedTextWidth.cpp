#include "fakes/FixedTextWidth.h"

namespace vandrel::fakes {

int FixedTextWidth::widthOf(std::string_view utf8, DisplayScale scale) {
  int characters = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // continuation bytes add nothing
  return characters * scale.px(pixelsPerChar_);
}

}  // namespace vandrel::fakes
