#include "platform/win32/FontDescription.h"

#include "platform/Error.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

Font FontDescription::create() const {
  Font font(CreateFontW(-pixelHeight, 0, 0, 0, weight, FALSE, underline, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        toUtf16(faceName).c_str()));
  if (!font) throw Error("Cannot create the font \"" + faceName + "\"");
  return font;
}

}  // namespace vandrel::win32
