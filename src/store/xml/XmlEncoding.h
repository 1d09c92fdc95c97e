#pragma once
// Which encoding a document's bytes are in, and the same text as UTF-8. Read: UTF-8 with or without a byte
// order mark, UTF-16 LE and BE with one, and the declared encodings ISO-8859-1, windows-1252 and US-ASCII.
// Anything else is refused with a clear error, never decoded by guesswork.

#include <string>
#include <string_view>

namespace vandrel::xml {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Latin1, Windows1252, Ascii };

struct DecodedText {
  Encoding encoding;  // as found from the byte order mark or the encoding declaration
  bool byteOrderMark;
  bool converted;         // whether the text was converted to UTF-8, or views the input
  std::string utf8;       // the converted text
  std::string_view view;  // the input after any byte order mark, when it is UTF-8 already

  // The document as UTF-8, byte order mark removed.
  std::string_view text() const { return converted ? std::string_view(utf8) : view; }
};

// Throws ParseError: UnsupportedEncoding for encodings not read here, NotWellFormed for bytes that are
// not valid in their encoding (positions count in the decoded text). UTF-8 itself is checked later, by
// the parser, as it reads.
DecodedText decodeDocument(std::string_view bytes);

// Whether `name` has the form of an encoding name: EncName ::= [A-Za-z] ([A-Za-z0-9._] | '-')*.
bool isEncodingName(std::string_view name);

// Whether the name in an encoding declaration names `encoding` (IANA names and aliases, any case).
bool encodingNameMatches(std::string_view name, Encoding encoding);

}  // namespace vandrel::xml
