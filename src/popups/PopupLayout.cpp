#include "popups/PopupLayout.h"

namespace vandrel {

PopupLayout PopupLayoutAt(DisplayScale s) {
  const int size = s.px(34), picture = s.px(32);
  // Centred: at 150 % the outline stays one pixel, and the odd pixel left over goes right and below.
  return {.size = size, .outline = s.line(), .pictureSize = picture, .pictureOffset = (size - picture) / 2};
}

AboutLayout AboutLayoutAt(DisplayScale s) { return {.width = s.px(500), .height = s.px(400)}; }

}  // namespace vandrel
