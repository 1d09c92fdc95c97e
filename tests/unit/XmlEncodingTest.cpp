#include <gtest/gtest.h>

#include <string>

#include "store/xml/XmlDocument.h"

namespace vandrel::xml {
namespace {

// UTF-16 bytes of ASCII-only `text` plus the code units in `extra`, with a byte order mark.
std::string utf16(const std::string& text, bool bigEndian, std::u16string extra = u"") {
  std::u16string units = u"\xFEFF";
  for (char c : text) units += static_cast<char16_t>(c);
  units += extra;
  std::string bytes;
  for (char16_t u : units) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? hi : lo;
    bytes += bigEndian ? lo : hi;
  }
  return bytes;
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string rootText;  // as UTF-8
};

class XmlEncodingRead : public testing::TestWithParam<DecodeCase> {};

TEST_P(XmlEncodingRead, HoldsTheTextAsUtf8) {
  const Document document = Document::parse(GetParam().bytes);
  EXPECT_EQ(document.root()->text(), GetParam().rootText);
}

const DecodeCase kDecoded[] = {
    {"Utf8WithoutDeclaration", "<a>\xC3\xA9</a>", "\xC3\xA9"},
    {"Utf8WithByteOrderMark", "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?><a>\xC3\xA9</a>",
     "\xC3\xA9"},
    {"Utf16LittleEndian",
     utf16("<?xml version='1.0' encoding='UTF-16'?><a>x", false, u"\u00E9\U0001F600</a>"),
     "x\xC3\xA9\xF0\x9F\x98\x80"},
    {"Utf16BigEndianWithoutDeclaration", utf16("<a>x", true, u"\u20AC</a>"), "x\xE2\x82\xAC"},
    {"Latin1", "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9\xFF</a>", "\xC3\xA9\xC3\xBF"},
    {"Windows1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x80\x9F\xE9</a>",
     "\xE2\x82\xAC\xC5\xB8\xC3\xA9"},
    {"UsAscii", "<?xml version='1.0' encoding='US-ASCII'?><a>plain</a>", "plain"},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlEncodingRead, testing::ValuesIn(kDecoded),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  std::string bytes;
  ParseError::Kind kind;
  const char* reason;
  int line;
  int column;
};

class XmlEncodingRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(XmlEncodingRefusal, FailsClearlyInsteadOfGuessing) {
  const RefusalCase& c = GetParam();
  try {
    Document::parse(c.bytes);
    FAIL() << "accepted";
  } catch (const ParseError& error) {
    EXPECT_EQ(error.kind(), c.kind);
    EXPECT_EQ(error.reason(), c.reason);
    EXPECT_EQ(error.line(), c.line);
    EXPECT_EQ(error.column(), c.column);
  }
}

constexpr auto kUnsupported = ParseError::Kind::UnsupportedEncoding;
constexpr auto kNotWellFormed = ParseError::Kind::NotWellFormed;

constexpr const char* kUtf16WithoutMark =
    "the file is in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order mark";

const RefusalCase kRefusals[] = {
    {"OtherDeclaredEncoding", "<?xml version='1.0' encoding='Shift_JIS'?><a/>", kUnsupported,
     "encoding 'Shift_JIS' is not supported (use UTF-8, UTF-16, ISO-8859-1, windows-1252 or US-ASCII)", 1,
     31},
    {"Utf16WithoutByteOrderMark", std::string("<\0?\0x\0m\0l\0", 10), kUnsupported, kUtf16WithoutMark, 1, 1},
    {"Utf16BigEndianWithoutByteOrderMarkOrDeclaration", std::string("\0<\0v\0/\0>", 8), kUnsupported,
     kUtf16WithoutMark, 1, 1},
    {"Utf16WithoutByteOrderMarkOrDeclaration", std::string("\n\0<\0v\0/\0>\0", 10), kUnsupported,
     kUtf16WithoutMark, 1, 1},
    {"Utf32", std::string("\xFF\xFE\0\0<\0\0\0", 8), kUnsupported, "UTF-32 documents are not supported", 1,
     1},
    {"DeclaresUtf16WithoutByteOrderMark", "<?xml version='1.0' encoding='UTF-16'?><a/>", kNotWellFormed,
     "the document declares UTF-16 but does not begin with a byte order mark", 1, 31},
    {"NonAsciiByteInAscii", "<?xml version='1.0' encoding='us-ascii'?>\n<a>caf\xE9</a>", kNotWellFormed,
     "byte 0xE9 is not a character in the declared encoding 'us-ascii'", 2, 7},
    {"UndefinedWindows1252Byte", "<?xml version='1.0' encoding='cp1252'?><a>\x81</a>", kNotWellFormed,
     "byte 0x81 is not a character in the declared encoding 'cp1252'", 1, 43},
    {"Latin1BytesWithoutDeclaration", "<a>caf\xE9</a>", kNotWellFormed, "byte 0xE9 is not valid UTF-8", 1, 7},
    {"OverlongUtf8", "<a>\xC0\xAF</a>", kNotWellFormed, "byte 0xC0 is not valid UTF-8", 1, 4},
    {"Utf8Surrogate", "<a>\xED\xA0\x80</a>", kNotWellFormed, "byte 0xED is not valid UTF-8", 1, 4},
    {"DeclarationContradictsByteOrderMark", "\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><a/>",
     kNotWellFormed, "the encoding declaration 'ISO-8859-1' contradicts the byte order mark", 1, 31},
    {"UnpairedSurrogate", utf16("<a>x", false, u"\xD800</a>"), kNotWellFormed, "unpaired UTF-16 surrogate", 1,
     5},
    {"HalfAUtf16Unit", utf16("<a/>", true) + std::string(1, '\0'), kNotWellFormed,
     "UTF-16 text ends in half a character", 1, 5},
};

INSTANTIATE_TEST_SUITE_P(Cases, XmlEncodingRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vandrel::xml
