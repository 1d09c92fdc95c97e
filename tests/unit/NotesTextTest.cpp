#include <gtest/gtest.h>

#include <utility>

#include "panel/NotesText.h"

namespace vandrel {
namespace {

TEST(NotesEditorText, GivesEveryLineEndAsCrLf) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"first\r\nsecond\nthird\rlast\r\n", "first\r\nsecond\r\nthird\r\nlast\r\n"},
      {"\n\r", "\r\n\r\n"},              // LF then CR: two line ends, not one
      {"a\r\r\nb", "a\r\n\r\nb"},        // a lone CR before a CR LF
      {"caf\xE9\n", "caf\xE9\r\n"},      // ANSI bytes pass unchanged
      {"\x82\xA0\r\n", "\x82\xA0\r\n"},  // a double-byte character
      {"", ""},
      {"no end", "no end"},
  };
  for (auto [file, shown] : cases) EXPECT_EQ(NotesEditorText(file), shown) << ::testing::PrintToString(file);
}

}  // namespace
}  // namespace vandrel
