#include "platform/win32/GdiTextWidth.h"

#include "platform/Error.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

GdiTextWidth::GdiTextWidth(const FontDescription& font)
    : font_(font.create()), dc_(CreateCompatibleDC(nullptr)) {
  if (!dc_) throw Error("Cannot measure text: no device context");
  // The font stays selected for the object's life: the context is ours alone and goes before the font.
  SelectObject(dc_.get(), font_.get());
}

int GdiTextWidth::widthOf(std::string_view utf8) {
  const std::wstring text = toUtf16(utf8);
  SIZE extent{};
  if (!GetTextExtentPoint32W(dc_.get(), text.c_str(), static_cast<int>(text.size()), &extent))
    throw Error("Cannot measure text");
  return extent.cx;
}

}  // namespace vandrel::win32
