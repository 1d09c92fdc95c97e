// The risk question's dialog: the list as high as its entries up to its most lines, then scrolling; the
// parts one below the other, the buttons at the bottom right, all of it at the display's scale.

#include <gtest/gtest.h>

#include "platform/RiskQuestionLayout.h"

namespace vandrel {
namespace {

TEST(RiskQuestionLayout, TheListGrowsWithItsEntriesUpToItsMostLines) {
  const struct {
    int dpi;
    RiskQuestionMeasures measures;
    int listHeight;  // 0: no list
  } cases[] = {
      {96, {.lineHeight = 15, .textHeight = 60, .entryLines = 3}, 45 + 4},
      {96, {.lineHeight = 15, .textHeight = 60, .entryLines = 13}, 15 * kRiskListLines + 4},
      {96, {.lineHeight = 15, .textHeight = 10, .entryLines = 0}, 0},
      {192, {.lineHeight = 30, .textHeight = 120, .entryLines = 3}, 90 + 8},
      {192, {.lineHeight = 30, .textHeight = 120, .entryLines = 300}, 30 * kRiskListLines + 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    const DisplayScale scale(c.dpi);
    const RiskQuestionLayout l = RiskQuestionLayoutAt(scale, c.measures);
    EXPECT_EQ(l.clientWidth, scale.px(560));
    EXPECT_EQ(l.fontHeight, scale.px(13));
    EXPECT_EQ(l.text.width, RiskTextWidth(scale));
    EXPECT_EQ(l.text.height, c.measures.textHeight);
    EXPECT_EQ(l.list.height, c.listHeight);
    // The list takes the text's width.
    EXPECT_EQ(l.list.left, l.text.left);
    EXPECT_EQ(l.list.width, l.text.width);
    // One below the other, the text no higher than the icon beside it, apart by the same gap.
    const int gap = scale.px(10);
    const int belowText = std::max(l.text.top + l.text.height, l.icon.top + l.icon.height) + gap;
    EXPECT_EQ(l.list.top, belowText);
    EXPECT_EQ(l.question.top, c.listHeight ? l.list.top + l.list.height + gap : belowText);
    EXPECT_EQ(l.question.height, c.measures.lineHeight);
    EXPECT_EQ(l.yes.top, l.question.top + l.question.height + gap);
    EXPECT_EQ(l.no.top, l.yes.top);
    // Yes, then No at the bottom right corner, a margin inside it.
    EXPECT_LT(l.yes.left + l.yes.width, l.no.left);
    EXPECT_EQ(l.no.left + l.no.width, l.clientWidth - scale.px(12));
    EXPECT_EQ(l.clientHeight, l.no.top + l.no.height + scale.px(12));
    EXPECT_EQ(l.no.height, scale.px(23));
  }
}

}  // namespace
}  // namespace vandrel
