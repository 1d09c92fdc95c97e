#pragma once
// The manager panel's frame at one display scale: its width at start, the title strip with the close
// label Label4 at its right end, the right margin Shape2, and the fonts of the strip and its labels.

#include "platform/DisplayScale.h"

namespace vandrel {

struct PanelLayout {
  int startWidth;
  int narrowWidth;        // the width toggle Label5's other width
  int titleHeight;        // Panel2
  int closeWidth;         // Label4, and the width toggle Label5 beside it
  int rightMargin;        // Shape2
  int captionFontHeight;  // Panel2: Arial 8 pt bold
  int closeFontHeight;    // Label4: Arial 10 pt bold
  int top;                // below the command bar's idle line, which it must not cover

  bool operator==(const PanelLayout&) const = default;
};

PanelLayout PanelLayoutAt(DisplayScale scale);

}  // namespace vandrel
