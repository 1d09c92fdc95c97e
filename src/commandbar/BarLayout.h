#pragma once
// The command bar's sizes and places at one display scale: the input line Edit3 from the left, the
// blank Label1 and the emblem Image1 docked to the right end.

#include "platform/DisplayScale.h"

namespace vandrel {

struct BarLayout {
  int closedHeight;  // the idle line
  int openHeight;
  int edit3Left;
  int edit3RightGap;  // from Edit3's right edge to the bar's
  int edit3FontHeight;
  int label1Width;
  int image1Width;
  int emblemSize;  // the picture drawn at Image1's top left
  int balloonAnchorX, balloonAnchorY;

  bool operator==(const BarLayout&) const = default;
};

BarLayout BarLayoutAt(DisplayScale scale);

}  // namespace vandrel
