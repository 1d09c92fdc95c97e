#include <gtest/gtest.h>

#include "platform/win32/Win32TextCase.h"

namespace vandrel::win32 {
namespace {

TEST(Win32TextCase, FoldsCaseByTheSystemsTableBeyondAscii) {
  struct Case {
    std::u16string_view a, b;
    bool equal;
  };
  const Case cases[] = {
      {u"\\Help", u"\\hELP", true}, {u"\u00C9t\u00E9", u"\u00E9T\u00C9", true},  // Latin-1 letters
      {u"\u0416", u"\u0436", true},                                              // Cyrillic
      {u"e", u"\u00E9", false},                                                  // case, not accents
      {u"ab", u"abc", false},       {u"", u"", true},
  };
  Win32TextCase textCase;
  for (const Case& c : cases)
    EXPECT_EQ(textCase.equalIgnoringCase(c.a, c.b), c.equal) << ::testing::PrintToString(std::u16string(c.a));
}

}  // namespace
}  // namespace vandrel::win32
