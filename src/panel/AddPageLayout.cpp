#include "panel/AddPageLayout.h"

#include <algorithm>

#include "panel/AddCommandRows.h"

namespace vandrel {

AddPageLayout AddPageLayoutAt(DisplayScale s) {
  return {
      .scale = s,
      .iconFrameLeft = s.px(8),
      .iconFrameTop = s.px(14),
      // The frame is the icon with its inset all round, so rounding never crops the icon.
      .iconFrameSize = 2 * s.px(2) + s.px(32),
      .iconInset = s.px(2),
      .iconSize = s.px(32),
      .captionLeft = s.px(8),
      .captionWidth = s.px(100),
      .captionHeight = s.px(14),
      .pathCaptionTop = s.px(8),
      .pathTop = s.px(24),
      .paramsCaptionTop = s.px(56),
      .paramsTop = s.px(72),
      .commandsCaptionTop = s.px(104),
      .rowsTop = s.px(120),
      .pathLeft = s.px(48),
      .boxHeight = s.span(24, 21),
      // Both buttons are 21 at 96 dpi, but rounding can leave one a pixel narrower: the pictures fit both.
      .browseSize = std::min(s.px(49) - s.px(28), s.px(28) - s.px(7)),
      .pathRightGap = s.px(47),
      .browseFileGap = s.px(49),
      .browseFolderGap = s.px(28),
      .rightGap = s.px(7),
      .rowsBottomGap = s.px(46),
      .footHeight = s.px(41),
      .addTop = s.px(8),
      .addHeight = s.span(8, 25),
      .rowHeight = s.px(panel::AddCommandRows::RowHeight),
      .rowButtonWidth = s.px(20),
      .captionFontHeight = s.px(11),
      .boxFontHeight = s.px(13),
      .buttonFontHeight = s.px(11),
  };
}

}  // namespace vandrel
