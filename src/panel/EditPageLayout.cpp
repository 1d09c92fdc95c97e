#include "panel/EditPageLayout.h"

#include <algorithm>

namespace vandrel {

EditPageLayout EditPageLayoutAt(DisplayScale s) {
  return {
      .scale = s,
      .findStripHeight = s.px(28),
      .findCaptionLeft = s.px(8),
      .findCaptionTop = s.px(8),
      .findCaptionWidth = s.span(8, 32),
      .findLeft = s.px(40),
      .findTop = s.px(4),
      .findRightGap = s.px(3),
      .areaHeight = s.px(231),
      .captionLeft = s.px(8),
      .captionWidth = s.px(100),
      .captionHeight = s.px(14),
      .pathCaptionTop = s.px(8),
      .pathTop = s.px(24),
      .paramsCaptionTop = s.px(48),
      .paramsTop = s.px(64),
      .commandsCaptionTop = s.px(88),
      .gridTop = s.px(104),
      .gridHeight = s.span(104, 121),
      .boxHeight = s.span(24, 21),
      .browseFileGap = s.px(145),
      .browseFolderGap = s.px(124),
      .browseEndGap = s.px(103),
      // Both buttons are 21 at 96 dpi, but rounding can leave one a pixel narrower: the pictures fit both.
      .browseSize = std::min(s.px(145) - s.px(124), s.px(124) - s.px(103)),
      .boxRightGap = s.px(102),
      .saveLeftGap = s.px(98),
      .saveRightGap = s.px(57),
      .deleteLeftGap = s.px(50),
      .deleteRightGap = s.px(4),
      .existsColumnWidth = s.px(43),
      .captionFontHeight = s.px(11),
      .labelFontHeight = s.px(11),
      .boxFontHeight = s.px(13),
      .listFontHeight = s.px(11),
      .titleFontHeight = s.px(16),
      .missingTitleFontHeight = s.px(15),
  };
}

}  // namespace vandrel
