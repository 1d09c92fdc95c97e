#pragma once
// Text widths as GDI draws them in one font, measured in a memory device context of the screen. The
// font is given at 96 dpi and made again at the scale asked for when that changes; both are made at the
// first measure.

#include <windows.h>

#include "platform/ports/TextWidth.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/UniqueHandle.h"

namespace vandrel::win32 {

class GdiTextWidth : public TextWidth {
 public:
  explicit GdiTextWidth(const FontDescription& font);

  int widthOf(std::string_view utf8, DisplayScale scale) override;

 private:
  void selectFontAt(DisplayScale scale);

  FontDescription description_;
  DisplayScale scale_;
  // In this order: the device context, which holds the font, is destroyed first.
  Font font_;
  CreatedDc dc_;
};

}  // namespace vandrel::win32
