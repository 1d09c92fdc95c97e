#pragma once
// A solid brush of one colour, made again when the palette now in use gives that colour another value.

#include "platform/ui/Colours.h"
#include "platform/ui/GdiHandles.h"

namespace vandrel::ui {

class PaletteBrush {
 public:
  explicit PaletteBrush(Colour colour) : colour_(colour) {}
  // Null, with the failure traced, when the system has no room for it.
  HBRUSH get() const;

 private:
  Colour colour_;
  mutable COLORREF value_ = 0;
  mutable UniqueBrush brush_;
};

}  // namespace vandrel::ui
