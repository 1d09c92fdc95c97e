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

// The about box: its picture (the emblem, the name and version, the dark band at the foot), the web link
// Label2 and "Check for updates..." Label4, with their fonts.
struct AboutLayout {
  int width, height;
  int bandTop;
  int emblemSize, emblemTop;
  int nameTop, nameBottom, nameFontHeight;
  int versionTop, versionBottom, versionFontHeight;
  int fontHeight;  // of both labels
  int label2Left, label2Top;
  int label4Left, label4Top, label4Right, label4Bottom;

  bool operator==(const AboutLayout&) const = default;
};

AboutLayout AboutLayoutAt(DisplayScale scale);

}  // namespace vandrel
