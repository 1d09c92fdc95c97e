#pragma once
// Text widths as GDI draws them in one font, measured in a memory device context of the screen.

#include <windows.h>

#include "platform/ports/TextWidth.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/UniqueHandle.h"

namespace vandrel::win32 {

class GdiTextWidth : public TextWidth {
 public:
  // Makes the font and owns it.
  explicit GdiTextWidth(const FontDescription& font);

  int widthOf(std::string_view utf8) override;

 private:
  // In this order: the device context, which holds the font, is destroyed first.
  Font font_;
  CreatedDc dc_;
};

}  // namespace vandrel::win32
