#include "fakes/FixedTextWidth.h"

#include "text/Utf8Text.h"

namespace vandrel::fakes {

int FixedTextWidth::widthOf(std::string_view utf8, DisplayScale scale) {
  return static_cast<int>(CountUtf8Characters(utf8)) * scale.px(pixelsPerChar_);
}

}  // namespace vandrel::fakes
