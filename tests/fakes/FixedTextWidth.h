#pragma once
// Text width for tests: every character (UTF-8 code point) is `pixelsPerChar` wide at 96 dpi, and that
// width scaled at other scales, so wrapping is exact.

#include "platform/ports/TextWidth.h"

namespace vandrel::fakes {

class FixedTextWidth : public TextWidth {
 public:
  explicit FixedTextWidth(int pixelsPerChar = 1) : pixelsPerChar_(pixelsPerChar) {}
  int widthOf(std::string_view utf8, DisplayScale scale) override;

 private:
  int pixelsPerChar_;
};

}  // namespace vandrel::fakes
