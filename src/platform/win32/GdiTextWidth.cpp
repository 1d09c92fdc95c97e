#include "platform/win32/GdiTextWidth.h"

#include "platform/Error.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

GdiTextWidth::GdiTextWidth(const FontDescription& font) : GdiTextWidth(font.create(), nullptr) {}

GdiTextWidth::GdiTextWidth(HFONT font) : GdiTextWidth(Font(), font) {}

GdiTextWidth::GdiTextWidth(Font ownedFont, HFONT font)
    : ownedFont_(std::move(ownedFont)),
      font_(ownedFont_ ? ownedFont_.get() : font),
      dc_(CreateCompatibleDC(nullptr)) {
  if (!dc_) throw Error("Cannot measure text: no device context");
}

int GdiTextWidth::widthOf(std::string_view utf8) {
  const std::wstring text = toUtf16(utf8);
  // Selected only while measuring, so the font is never deleted while a device context holds it.
  const HGDIOBJ previous = SelectObject(dc_.get(), font_);
  SIZE extent{};
  const BOOL measured =
      GetTextExtentPoint32W(dc_.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc_.get(), previous);
  if (!measured) throw Error("Cannot measure text");
  return extent.cx;
}

}  // namespace vandrel::win32
