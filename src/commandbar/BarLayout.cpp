#include "commandbar/BarLayout.h"

namespace vandrel {

BarLayout BarLayoutAt(DisplayScale s) {
  const int openHeight = s.px(17);
  return {
      .closedHeight = s.line(),
      .openHeight = openHeight,
      .edit3Left = s.px(4),
      .edit3RightGap = s.px(143),
      .edit3FontHeight = s.px(13),
      .label1Width = s.px(120),
      .image1Width = s.px(17),
      .emblemSize = s.px(16),
      .balloonAnchorX = s.px(10),
      .balloonAnchorY = openHeight - 1,  // the lower edge, whatever the rounding
  };
}

}  // namespace vandrel
