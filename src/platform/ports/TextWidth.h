#pragma once
// Width in pixels of a text as the shortcut list draws its detail lines.

#include <string_view>

namespace vandrel {

class TextWidth {
 public:
  virtual ~TextWidth() = default;
  virtual int widthOf(std::string_view utf8) = 0;
};

}  // namespace vandrel
