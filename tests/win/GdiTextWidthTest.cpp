#include <gtest/gtest.h>

#include "platform/win32/GdiTextWidth.h"

namespace vandrel::win32 {

namespace {
// The shortcut list's detail lines: Arial 8 pt at 96 dots per inch.
const FontDescription kDetailFont{"Arial", 11, FW_NORMAL};
const DisplayScale k96;
}  // namespace

TEST(GdiTextWidth, WiderTextMeasuresWider) {
  GdiTextWidth width(kDetailFont);
  EXPECT_EQ(width.widthOf("", k96), 0);
  EXPECT_GT(width.widthOf("i", k96), 0);
  EXPECT_LT(width.widthOf("commands: a", k96), width.widthOf("commands: a, b", k96));
  EXPECT_LT(width.widthOf("iii", k96), width.widthOf("WWW", k96));  // proportional, not a count of characters
  EXPECT_EQ(width.widthOf("\xC3\xA4", k96), width.widthOf("a", k96));  // one character, not two bytes
}

TEST(GdiTextWidth, MeasuresInTheGivenFont) {
  const char text[] = "commands: notes, mail";
  const int regular = GdiTextWidth(kDetailFont).widthOf(text, k96);
  EXPECT_LT(regular, GdiTextWidth(FontDescription{"Arial", 20, FW_NORMAL}).widthOf(text, k96));
  EXPECT_LT(regular, GdiTextWidth(FontDescription{"Arial", 11, FW_BOLD}).widthOf(text, k96));
}

TEST(GdiTextWidth, MeasuresInTheFontMadeAtTheAskedScaleAndBack) {
  const char text[] = "commands: notes, mail";
  GdiTextWidth width(kDetailFont);
  const int at96 = width.widthOf(text, k96);
  // Arial 8 pt is 17 pixels high at 144 dpi and 22 at 192.
  EXPECT_EQ(width.widthOf(text, DisplayScale(144)),
            GdiTextWidth({"Arial", 17, FW_NORMAL}).widthOf(text, k96));
  EXPECT_EQ(width.widthOf(text, DisplayScale(192)),
            GdiTextWidth({"Arial", 22, FW_NORMAL}).widthOf(text, k96));
  EXPECT_EQ(width.widthOf(text, k96), at96);
}

}  // namespace vandrel::win32
