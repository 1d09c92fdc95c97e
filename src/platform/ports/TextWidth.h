#pragma once
// Width in pixels of a text as the shortcut list draws its detail lines, at the scale the list is shown.

#include <string_view>

#include "platform/DisplayScale.h"

namespace vandrel {

class TextWidth {
 public:
  virtual ~TextWidth() = default;
  virtual int widthOf(std::string_view utf8, DisplayScale scale) = 0;
};

}  // namespace vandrel
