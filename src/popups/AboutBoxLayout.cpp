#include "popups/AboutBoxLayout.h"

namespace vandrel {

AboutPart AboutBoxLayout::partAt(int x, int y) const {
  if (Label2.contains(x, y)) return AboutPart::Label2;
  if (Label4.contains(x, y)) return AboutPart::Label4;
  return AboutPart::Image1;
}

LabelColours AboutLabelColours(bool hovered) {
  return hovered ? LabelColours{kAboutDark, kAboutLight} : LabelColours{kAboutLight, kAboutDark};
}

}  // namespace vandrel
