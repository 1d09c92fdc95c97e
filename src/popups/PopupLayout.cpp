#include "popups/PopupLayout.h"

namespace vandrel {

PopupLayout PopupLayoutAt(DisplayScale s) {
  const int size = s.px(34), picture = s.px(32);
  // Centred: at 150 % the outline stays one pixel, and the odd pixel left over goes right and below.
  return {.size = size, .outline = s.line(), .pictureSize = picture, .pictureOffset = (size - picture) / 2};
}

AboutLayout AboutLayoutAt(DisplayScale s) {
  return {
      .width = s.px(500),
      .height = s.px(400),
      .bandTop = s.px(356),
      .emblemSize = s.px(128),
      .emblemTop = s.px(44),
      .nameTop = s.px(186),
      .nameBottom = s.px(250),
      .nameFontHeight = s.px(56),
      .versionTop = s.px(252),
      .versionBottom = s.px(276),
      .versionFontHeight = s.px(16),
      .fontHeight = s.px(13),
      .label2Left = s.px(16),
      .label2Top = s.px(368),
      .label4Left = s.px(188),
      .label4Top = s.px(313),
      .label4Right = s.px(188 + 129),
      .label4Bottom = s.px(313 + 24),
  };
}

}  // namespace vandrel
