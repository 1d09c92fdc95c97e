#pragma once
// Character-level facts of XML 1.0 (fifth edition) over UTF-8 text: which code points are characters and
// name characters, and line/column positions.

#include <cstddef>
#include <string>
#include <string_view>

namespace vandrel::xml {

inline bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isXmlChar(char32_t c);
bool isNameStartChar(char32_t c);
bool isNameChar(char32_t c);

// Length of the UTF-8 sequence at `p` when it encodes one character XML allows, otherwise 0 (bytes that
// are not UTF-8, or a code point outside the Char production such as U+0001 or U+FFFE).
std::size_t charLengthAt(const char* p, const char* end);
// Why charLengthAt gave 0 at `p`, as a phrase for an error message.
std::string describeBadCharAt(const char* p, const char* end);

struct TextPosition {
  int line;
  int column;
};
// Line and column (both from 1, columns counted in characters) of byte `offset` in UTF-8 `text`. CR LF,
// CR and LF each end a line, as XML reads them.
TextPosition positionOf(std::string_view text, std::size_t offset);

}  // namespace vandrel::xml
