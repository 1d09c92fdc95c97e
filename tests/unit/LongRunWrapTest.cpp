#include <gtest/gtest.h>

#include "text/LongRunWrap.h"

namespace vandrel {
namespace {

TEST(WrapLongRuns, BreaksOnlyRunsLongerThanTheLimitPreferablyAfterASeparator) {
  const struct {
    std::string text;
    std::string wrapped;
  } cases[] = {
      {"short words stay", "short words stay"},
      {"abcdefghij", "abcdefghij"},  // exactly the limit
      {"C:\\aaaa\\bbbb\\cc.xml failed", "C:\\aaaa\\\nbbbb\\\ncc.xml failed"},
      {"abcdefghijklmnopqrstuvwxy", "abcdefghij\nklmnopqrst\nuvwxy"},  // no separator: at the limit
      {"x/\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4",
       "x/\n\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4"},  // whole
                                                                                                 // characters
      {"\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6"
       "\x97\xA5"
       "\xE6\x97\xA5\xE6\x97\xA5",
       "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6"
       "\x97\xA5"
       "\xE6\x97\xA5\n\xE6\x97\xA5"},
      {"\"C:\\aaaaaaaaaaaaaaaa\".  Next", "\"C:\\\naaaaaaaaaa\naaaaaa\".  Next"},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapLongRuns(c.text, 10), c.wrapped) << c.text;
}

}  // namespace
}  // namespace vandrel
