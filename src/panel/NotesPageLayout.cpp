#include "panel/NotesPageLayout.h"

namespace vandrel {

NotesPageLayout NotesPageLayoutAt(DisplayScale s) {
  return {
      .checkStripHeight = s.px(25),
      .buttonStripHeight = s.px(31),
      .helpStripHeight = s.px(54),
      .checkLeft = s.px(4),
      .checkTop = s.px(4),
      .checkWidth = s.px(109),
      .checkHeight = s.px(17),
      .buttonTop = s.px(5),
      .buttonWidth = s.px(57),
      .buttonHeight = s.px(20),
      .buttonLefts = {s.px(8), s.px(72), s.px(136), s.px(200), s.px(264)},
      .helpLeft = s.px(97),
      .helpTop = s.px(7),
      .helpWidth = s.px(161),
      .helpHeight = s.px(32),
      .windowFontHeight = s.px(11),
      .memoFontHeight = s.px(13),
  };
}

}  // namespace vandrel
