#pragma once
// The launch popup and the about box at one display scale.

#include "platform/DisplayScale.h"

namespace vandrel {

// The popup: a square with a hairline outline around one picture.
struct PopupLayout {
  int size;
  int outline;
  int pictureSize;
  int pictureOffset;  // from the top left corner to the picture's

  bool operator==(const PopupLayout&) const = default;
};

PopupLayout PopupLayoutAt(DisplayScale scale);

// The about box: the size of its picture.
struct AboutLayout {
  int width, height;

  bool operator==(const AboutLayout&) const = default;
};

AboutLayout AboutLayoutAt(DisplayScale scale);

}  // namespace vandrel
