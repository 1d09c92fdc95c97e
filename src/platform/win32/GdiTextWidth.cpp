#include "platform/win32/GdiTextWidth.h"

#include "platform/Error.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

GdiTextWidth::GdiTextWidth(const FontDescription& font) : description_(font) {}

void GdiTextWidth::selectFontAt(DisplayScale scale) {
  FontDescription scaled = description_;
  scaled.pixelHeight = scale.px(description_.pixelHeight);
  Font font = scaled.create();
  // The font stays selected until the next one: the context is ours alone and goes before the font.
  SelectObject(dc_.get(), font.get());
  font_ = std::move(font);
  scale_ = scale;
}

int GdiTextWidth::widthOf(std::string_view utf8, DisplayScale scale) {
  // Made at the first measure: the first device context starts the display driver, which the program's
  // start does not wait for before it reads commands.xml.
  if (!dc_) {
    dc_ = CreatedDc(CreateCompatibleDC(nullptr));
    if (!dc_) throw Error("Cannot measure text: no device context");
    selectFontAt(scale);
  } else if (scale != scale_) {
    selectFontAt(scale);
  }
  const std::wstring text = toUtf16(utf8);
  SIZE extent{};
  if (!GetTextExtentPoint32W(dc_.get(), text.c_str(), static_cast<int>(text.size()), &extent))
    throw Error("Cannot measure text");
  return extent.cx;
}

}  // namespace vandrel::win32
