#include <gtest/gtest.h>

#include "text/Utf8Text.h"

namespace vandrel {
namespace {

TEST(Utf8Text, DecodesWellFormedSequencesOnly) {
  const struct {
    std::string bytes;
    char32_t first;           // the character the bytes start with, when they start with one
    std::size_t firstLength;  // 0: not UTF-8
    bool valid;
  } cases[] = {
      {"", 0, 0, true},
      {"a", U'a', 1, true},
      {std::string(1, '\0'), 0, 1, true},
      {"\xC3\xA9", 0xE9, 2, true},
      {"\xE2\x82\xAC", 0x20AC, 3, true},
      {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
      {"\xEF\xBF\xBF", 0xFFFF, 3, true},  // not a character XML allows, but UTF-8
      {"caf\xC3\xA9 \xD0\xB4\xD0\xBE\xD0\xBC", U'c', 1, true},
      {"\xC0\xAF", 0, 0, false},          // overlong, two bytes
      {"\xC1\xBF", 0, 0, false},          // overlong, two bytes
      {"\xE0\x80\x80", 0, 0, false},      // overlong, three bytes
      {"\xF0\x80\x80\x80", 0, 0, false},  // overlong, four bytes
      {"\xED\xA0\x80", 0, 0, false},      // a surrogate
      {"\xF4\x90\x80\x80", 0, 0, false},  // past U+10FFFF
      {"\xF5\x80\x80\x80", 0, 0, false},  // a lead byte no character has
      {"\x80", 0, 0, false},              // a continuation with no lead
      {"\xE2\x82", 0, 0, false},          // cut short
      {"\xC3\x28", 0, 0, false},          // the second byte does not continue
      {"caf\xE9", U'c', 1, false},        // one bad sequence in good text
      {"\xC3\xA9\xE9", 0xE9, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    std::size_t length = 99;
    const char32_t first = DecodeUtf8(c.bytes.data(), c.bytes.data() + c.bytes.size(), length);
    EXPECT_EQ(length, c.firstLength);
    if (c.firstLength != 0) EXPECT_EQ(first, c.first);
    EXPECT_EQ(IsUtf8(c.bytes), c.valid);
    if (c.firstLength != 0 && c.firstLength == c.bytes.size()) {
      std::string encoded;
      AppendUtf8(encoded, c.first);
      EXPECT_EQ(encoded, c.bytes);  // and back
    }
  }
}

TEST(Utf8Text, CountsAndCutsWholeCharacters) {
  const struct {
    std::string text;
    std::size_t characters;
    std::string firstThreeBytes;  // Utf8Prefix(text, 3)
  } cases[] = {
      {"", 0, ""},
      {"abc", 3, "abc"},
      {"abcd", 4, "abc"},
      {"a\xC3\xA9"
       "b",
       3, "a\xC3\xA9"},
      {"ab\xC3\xA9", 3, "ab"},
      {"\xE6\x97\xA5\xE6\x97\xA5", 2, "\xE6\x97\xA5"},
      {"a\xF0\x9F\x98\x80", 2, "a"},
      {"\xF0\x9F\x98\x80", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(CountUtf8Characters(c.text), c.characters);
    EXPECT_EQ(Utf8Prefix(c.text, 3), c.firstThreeBytes);
  }
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(IsUtf8Continuation(static_cast<char>(byte)), byte >= 0x80 && byte <= 0xBF) << byte;
}

// Bytes that are not UTF-8 become U+FFFD as the system's conversion makes them (the Windows-side suite
// holds the two to the same): one for each sequence read as far as it could still become a character,
// the byte that ends it read anew; one to the end for a sequence that the text ends before it is whole.
// Made well-formed UTF-8, the bytes hold the same U+FFFD.
TEST(Utf8Text, ConvertsToUtf16OrWellFormedUtf8ReplacingWhatIsNotUtf8) {
  const struct {
    std::string bytes;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"a\\b", u"a\\b"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"caf\xC3\xA9 \xE2\x82\xAC", u"caf\u00E9 \u20AC"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"\xF0\x9F\x98\x80!", u"\U0001F600!"},  // a surrogate pair
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"\x80", u"\uFFFD"},
      {"\xBF\x80", u"\uFFFD\uFFFD"},
      {"\xFF", u"\uFFFD"},
      {"\xF5\x80", u"\uFFFD\uFFFD"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},  // a lead byte of overlong forms only starts nothing
      {"\xC3(", u"\uFFFD("},
      {"\xE2\x82"
       "a",
       u"\uFFFDa"},
      {"\xF0\x9F\x98(", u"\uFFFD("},
      {"\xE2\x82\xAC\xAC", u"\u20AC\uFFFD"},
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD"},  // overlong: told at the second byte
      {"\xF0\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", u"\uFFFD\uFFFD"},            // a surrogate: told at the second byte
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF: told before the third byte
      {"a\xC3", u"a\uFFFD"},                        // cut short by the end
      {"\xF0\x9F"
       "a",
       u"\uFFFD"},  // four bytes wanted, three left: one to the end
      {"\xF0\x9F"
       "ab",
       u"\uFFFDab"},
      {"\xE2\x82", u"\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    std::u16string converted = u"x";
    AppendUtf16(converted, c.bytes);
    EXPECT_EQ(converted, u"x" + c.utf16);
    const std::string wellFormed = WellFormedUtf8(c.bytes);
    EXPECT_TRUE(IsUtf8(wellFormed));
    std::u16string again;
    AppendUtf16(again, wellFormed);
    EXPECT_EQ(again, c.utf16);
  }
}

}  // namespace
}  // namespace vandrel
