#pragma once
// A font by face name, character height in pixels and weight, as the windows describe their fonts.

#include <string>

#include "platform/win32/UniqueHandle.h"

namespace vandrel::win32 {

struct FontDescription {
  std::string faceName;
  // The height of the characters without internal leading, as in LOGFONT's negative lfHeight. At 96 dots
  // per inch, 8 pt is 11 pixels and 10 pt is 13.
  int pixelHeight = 11;
  int weight = FW_NORMAL;
  bool underline = false;

  // Throws vandrel::Error when the system cannot make the font.
  Font create() const;
};

}  // namespace vandrel::win32
