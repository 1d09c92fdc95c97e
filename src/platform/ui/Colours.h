#pragma once
// A text colour on a background colour, as every widget is given its look. A colour is a role of the
// palette, whose value is asked for each time it is painted (so a change of the system's high-contrast
// setting shows at the next repaint), or a value of its own.

#include <windows.h>

#include <optional>

#include "platform/Palette.h"

namespace vandrel::ui {

class Colour {
 public:
  constexpr Colour() = default;  // black
  constexpr Colour(ColourRole role) : role_(role) {}
  constexpr Colour(COLORREF value) : value_(value) {}
  // Its value in the palette now in use.
  COLORREF rgb() const;
  bool operator==(const Colour&) const = default;

 private:
  std::optional<ColourRole> role_;
  COLORREF value_ = 0;
};

struct Colours {
  Colour text;
  Colour background;
  Colours swapped() const { return {background, text}; }
  bool operator==(const Colours&) const = default;
};

}  // namespace vandrel::ui
