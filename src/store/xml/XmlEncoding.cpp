#include "store/xml/XmlEncoding.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "store/xml/XmlChars.h"
#include "store/xml/XmlDocument.h"
#include "text/Utf8Text.h"

namespace vandrel::xml {

namespace {

using Kind = ParseError::Kind;

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  for (std::string_view candidate : names)
    if (equalsIgnoreCase(name, candidate)) return true;
  return false;
}

constexpr std::array<std::string_view, 2> kUtf8Names{"UTF-8", "UTF8"};
constexpr std::array<std::string_view, 1> kUtf16Names{"UTF-16"};
constexpr std::array<std::string_view, 10> kLatin1Names{
    "ISO-8859-1", "ISO_8859-1", "ISO_8859-1:1987", "ISO8859-1", "latin1",
    "l1",         "iso-ir-100", "IBM819",          "CP819",     "csISOLatin1"};
constexpr std::array<std::string_view, 3> kWindows1252Names{"windows-1252", "cp1252", "x-cp1252"};
constexpr std::array<std::string_view, 9> kAsciiNames{
    "US-ASCII", "ASCII", "us", "ANSI_X3.4-1968", "ISO646-US", "iso-ir-6", "IBM367", "cp367", "csASCII"};

// windows-1252 bytes 0x80-0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> kWindows1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool startsWithBytes(std::string_view bytes, std::initializer_list<std::uint8_t> prefix) {
  if (bytes.size() < prefix.size()) return false;
  std::size_t i = 0;
  for (std::uint8_t b : prefix)
    if (static_cast<std::uint8_t>(bytes[i++]) != b) return false;
  return true;
}

[[noreturn]] void failAtOffset(std::string_view text, std::size_t offset, std::string reason, Kind kind) {
  const TextPosition position = positionOf(text, offset);
  throw ParseError(std::move(reason), position.line, position.column, kind);
}

// The name in the encoding declaration of an ASCII-compatible document, if it has a well-formed one.
// Only locates the name; the parser reads and checks the whole declaration itself.
struct DeclaredName {
  std::string_view name;
  std::size_t offset = 0;
};

DeclaredName findDeclaredEncoding(std::string_view bytes) {
  std::size_t i = 0;
  const auto skipSpace = [&] {
    bool any = false;
    while (i < bytes.size() && isXmlSpace(bytes[i])) ++i, any = true;
    return any;
  };
  const auto consume = [&](std::string_view word) {
    if (bytes.substr(i, word.size()) != word) return false;
    i += word.size();
    return true;
  };
  const auto quoted = [&]() -> std::string_view {
    skipSpace();
    if (!consume("=")) return {};
    skipSpace();
    if (i >= bytes.size() || (bytes[i] != '"' && bytes[i] != '\'')) return {};
    const char quote = bytes[i++];
    const std::size_t close = bytes.find(quote, i);
    if (close == std::string_view::npos) return {};
    std::string_view value = bytes.substr(i, close - i);
    i = close + 1;
    return value;
  };
  if (!consume("<?xml") || !skipSpace() || !consume("version") || quoted().empty() || !skipSpace() ||
      !consume("encoding"))
    return {};
  const std::size_t start = i;
  std::string_view name = quoted();
  // A malformed name is left for the parser to report.
  if (!isEncodingName(name)) return {};
  return {name, bytes.find(name, start)};
}

DecodedText convertedText(std::string utf8, Encoding encoding, bool byteOrderMark) {
  return {encoding, byteOrderMark, true, std::move(utf8), {}};
}

DecodedText utf8Text(std::string_view bytes, bool byteOrderMark) {
  return {Encoding::Utf8, byteOrderMark, false, {}, bytes};
}

DecodedText decodeUtf16(std::string_view bytes, bool bigEndian, Encoding encoding) {
  std::string out;
  out.reserve(bytes.size());
  const auto unitAt = [&](std::size_t i) {
    const auto hi = static_cast<std::uint8_t>(bytes[bigEndian ? i : i + 1]);
    const auto lo = static_cast<std::uint8_t>(bytes[bigEndian ? i + 1 : i]);
    return static_cast<char16_t>(hi << 8 | lo);
  };
  std::size_t i = 2;  // after the byte order mark
  for (; i + 1 < bytes.size(); i += 2) {
    const char16_t unit = unitAt(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const char16_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (unit >= 0xD800 && unit <= 0xDFFF)
      failAtOffset(out, out.size(), "unpaired UTF-16 surrogate", Kind::NotWellFormed);
    AppendUtf8(out, unit);
  }
  if (i < bytes.size())
    failAtOffset(out, out.size(), "UTF-16 text ends in half a character", Kind::NotWellFormed);
  return convertedText(std::move(out), encoding, true);
}

DecodedText decodeSingleByte(std::string_view bytes, Encoding encoding, std::string_view name) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char byte : bytes) {
    const auto b = static_cast<std::uint8_t>(byte);
    if (b < 0x80) {
      out += byte;
      continue;
    }
    char32_t c = b;
    if (encoding == Encoding::Ascii ||
        (encoding == Encoding::Windows1252 && b < 0xA0 && !kWindows1252High[b - 0x80])) {
      char reason[96];
      std::snprintf(reason, sizeof reason, "byte 0x%02X is not a character in the declared encoding '%.*s'",
                    b, static_cast<int>(name.size()), name.data());
      failAtOffset(out, out.size(), reason, Kind::NotWellFormed);
    }
    if (encoding == Encoding::Windows1252 && b < 0xA0) c = kWindows1252High[b - 0x80];
    AppendUtf8(out, c);
  }
  return convertedText(std::move(out), encoding, false);
}

}  // namespace

bool isEncodingName(std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'))) return false;
  }
  return true;
}

bool encodingNameMatches(std::string_view name, Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf8:
      return isOneOf(name, kUtf8Names);
    case Encoding::Utf16LE:
      return isOneOf(name, kUtf16Names) || equalsIgnoreCase(name, "UTF-16LE");
    case Encoding::Utf16BE:
      return isOneOf(name, kUtf16Names) || equalsIgnoreCase(name, "UTF-16BE");
    case Encoding::Latin1:
      return isOneOf(name, kLatin1Names);
    case Encoding::Windows1252:
      return isOneOf(name, kWindows1252Names);
    case Encoding::Ascii:
      return isOneOf(name, kAsciiNames);
  }
  return false;
}

DecodedText decodeDocument(std::string_view bytes) {
  if (startsWithBytes(bytes, {0xEF, 0xBB, 0xBF})) return utf8Text(bytes.substr(3), true);
  // Four-byte forms first: FF FE 00 00 is UTF-32, not UTF-16 followed by U+0000.
  if (startsWithBytes(bytes, {0xFF, 0xFE, 0x00, 0x00}) || startsWithBytes(bytes, {0x00, 0x00, 0xFE, 0xFF}) ||
      startsWithBytes(bytes, {0x00, 0x00, 0x00, 0x3C}) || startsWithBytes(bytes, {0x3C, 0x00, 0x00, 0x00}))
    throw ParseError("UTF-32 documents are not supported", 1, 1, Kind::UnsupportedEncoding);
  if (startsWithBytes(bytes, {0xFF, 0xFE})) return decodeUtf16(bytes, false, Encoding::Utf16LE);
  if (startsWithBytes(bytes, {0xFE, 0xFF})) return decodeUtf16(bytes, true, Encoding::Utf16BE);
  // A document begins with an ASCII character ('<' or white space), which UTF-16 pairs with a zero byte;
  // UTF-8 text holds no zero byte at all.
  if (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0'))
    throw ParseError(
        "the file is in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order "
        "mark",
        1, 1, Kind::UnsupportedEncoding);
  if (startsWithBytes(bytes, {0x4C, 0x6F, 0xA7, 0x94}))
    throw ParseError("EBCDIC documents are not supported", 1, 1, Kind::UnsupportedEncoding);

  const DeclaredName declared = findDeclaredEncoding(bytes);
  const std::string_view name = declared.name;
  if (name.empty() || isOneOf(name, kUtf8Names)) return utf8Text(bytes, false);
  if (isOneOf(name, kLatin1Names)) return decodeSingleByte(bytes, Encoding::Latin1, name);
  if (isOneOf(name, kWindows1252Names)) return decodeSingleByte(bytes, Encoding::Windows1252, name);
  if (isOneOf(name, kAsciiNames)) return decodeSingleByte(bytes, Encoding::Ascii, name);
  if (equalsIgnoreCase(name.substr(0, 6), "UTF-16"))
    failAtOffset(bytes, declared.offset,
                 "the document declares UTF-16 but does not begin with a byte order mark",
                 Kind::NotWellFormed);
  failAtOffset(bytes, declared.offset,
               "encoding '" + std::string(name) +
                   "' is not supported (use UTF-8, UTF-16, ISO-8859-1, windows-1252 or US-ASCII)",
               Kind::UnsupportedEncoding);
}

}  // namespace vandrel::xml
