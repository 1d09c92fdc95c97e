#include "store/xml/XmlChars.h"

#include <cstdio>

#include "text/Utf8Text.h"

namespace vandrel::xml {

namespace {

unsigned byteAt(const char* p) { return static_cast<unsigned char>(*p); }

std::string hex(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

}  // namespace

bool isXmlChar(char32_t c) {
  if (c < 0x20) return c == 0x9 || c == 0xA || c == 0xD;
  if (c <= 0xD7FF) return true;
  if (c < 0xE000) return false;
  if (c <= 0xFFFD) return true;
  return c >= 0x10000 && c <= 0x10FFFF;
}

bool isNameStartChar(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
  return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
         (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
         (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(char32_t c) {
  if (isNameStartChar(c)) return true;
  if (c < 0x80) return c == '-' || c == '.' || (c >= '0' && c <= '9');
  return c == 0xB7 || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

std::size_t charLengthAt(const char* p, const char* end) {
  std::size_t length;
  const char32_t c = DecodeUtf8(p, end, length);
  return length != 0 && isXmlChar(c) ? length : 0;
}

std::string describeBadCharAt(const char* p, const char* end) {
  std::size_t length;
  const char32_t c = DecodeUtf8(p, end, length);
  if (length == 0) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "byte 0x%02X is not valid UTF-8", byteAt(p));
    return buffer;
  }
  return "character " + hex(c) + " is not allowed in XML";
}

TextPosition positionOf(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  TextPosition position{1, 1};
  for (std::size_t i = 0; i < offset; ++i) {
    const char c = text[i];
    if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
      ++position.line;
      position.column = 1;
    } else if (c != '\r' && !IsUtf8Continuation(c)) {
      ++position.column;
    }
  }
  return position;
}

}  // namespace vandrel::xml
