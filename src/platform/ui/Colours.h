#pragma once
// A text colour on a background colour, as every widget is given its look.

#include <windows.h>

namespace vandrel::ui {

struct Colours {
  COLORREF text;
  COLORREF background;
  Colours swapped() const { return {background, text}; }
  bool operator==(const Colours&) const = default;
};

}  // namespace vandrel::ui
