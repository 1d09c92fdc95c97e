#include "store/xml/XmlChars.h"

#include <cstdio>

namespace vandrel::xml {

namespace {

unsigned byteAt(const char* p) { return static_cast<unsigned char>(*p); }
bool isContinuation(unsigned b) { return (b & 0xC0) == 0x80; }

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

char32_t decodeUtf8(const char* p, const char* end, std::size_t& length) {
  length = 0;
  const std::size_t available = static_cast<std::size_t>(end - p);
  if (available == 0) return 0;
  const unsigned b0 = byteAt(p);
  if (b0 < 0x80) {
    length = 1;
    return b0;
  }
  std::size_t n;
  char32_t c;
  char32_t minimum;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2, c = b0 & 0x1F, minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, c = b0 & 0x0F, minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, c = b0 & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (available < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    const unsigned b = byteAt(p + i);
    if (!isContinuation(b)) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if (c < minimum || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  length = n;
  return c;
}

std::size_t charLengthAt(const char* p, const char* end) {
  std::size_t length;
  const char32_t c = decodeUtf8(p, end, length);
  return length != 0 && isXmlChar(c) ? length : 0;
}

std::string describeBadCharAt(const char* p, const char* end) {
  std::size_t length;
  const char32_t c = decodeUtf8(p, end, length);
  if (length == 0) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "byte 0x%02X is not valid UTF-8", byteAt(p));
    return buffer;
  }
  return "character " + hex(c) + " is not allowed in XML";
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

TextPosition positionOf(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  TextPosition position{1, 1};
  for (std::size_t i = 0; i < offset; ++i) {
    const char c = text[i];
    if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
      ++position.line;
      position.column = 1;
    } else if (c != '\r' && !isContinuation(static_cast<unsigned char>(c))) {
      ++position.column;
    }
  }
  return position;
}

}  // namespace vandrel::xml
