#include <gtest/gtest.h>

#include "platform/win32/GdiTextWidth.h"

namespace vandrel::win32 {

namespace {
// The shortcut list's detail lines: Arial 8 pt at 96 dots per inch.
const FontDescription kDetailFont{"Arial", 11, FW_NORMAL};
}  // namespace

TEST(GdiTextWidth, WiderTextMeasuresWider) {
  GdiTextWidth width(kDetailFont);
  EXPECT_EQ(width.widthOf(""), 0);
  EXPECT_GT(width.widthOf("i"), 0);
  EXPECT_LT(width.widthOf("commands: a"), width.widthOf("commands: a, b"));
  EXPECT_LT(width.widthOf("iii"), width.widthOf("WWW"));     // proportional, not a count of characters
  EXPECT_EQ(width.widthOf("\xC3\xA4"), width.widthOf("a"));  // one character, not two bytes
}

TEST(GdiTextWidth, MeasuresInTheGivenFont) {
  const char text[] = "commands: notes, mail";
  const int regular = GdiTextWidth(kDetailFont).widthOf(text);
  EXPECT_LT(regular, GdiTextWidth(FontDescription{"Arial", 20, FW_NORMAL}).widthOf(text));
  EXPECT_LT(regular, GdiTextWidth(FontDescription{"Arial", 11, FW_BOLD}).widthOf(text));
}

}  // namespace vandrel::win32
