#include "panel/InfoPageLayout.h"

namespace vandrel {

InfoPageLayout InfoPageLayoutAt(DisplayScale s) {
  return {.keyColumnWidth = s.px(139), .rowHeight = s.px(18), .fontHeight = s.px(11)};
}

}  // namespace vandrel
