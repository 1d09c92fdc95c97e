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

}  // namespace
}  // namespace vandrel
