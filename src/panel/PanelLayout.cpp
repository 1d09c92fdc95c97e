#include "panel/PanelLayout.h"

namespace vandrel {

PanelLayout PanelLayoutAt(DisplayScale s) {
  return {
      .startWidth = s.px(376),
      .narrowWidth = s.px(384),
      .titleHeight = s.px(17),
      .closeWidth = s.px(16),
      .rightMargin = s.px(5),
      .captionFontHeight = s.px(11),
      .closeFontHeight = s.px(13),
      .top = s.line(),
  };
}

}  // namespace vandrel
