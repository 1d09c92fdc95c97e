#include "platform/RiskQuestionLayout.h"

#include <algorithm>

namespace vandrel {
namespace {

// At 96 dots per inch.
constexpr int kWidth = 560;
constexpr int kMargin = 12;
constexpr int kIcon = 32;
constexpr int kGap = 10;
constexpr int kButtonWidth = 75, kButtonHeight = 23, kButtonGap = 8;
// Below the list's last line.
constexpr int kListPadding = 4;

int textLeft(DisplayScale s) { return s.px(kMargin + kIcon + kMargin); }

}  // namespace

int RiskFontHeight(DisplayScale scale) { return scale.px(13); }

int RiskTextWidth(DisplayScale scale) { return scale.px(kWidth - kMargin) - textLeft(scale); }

RiskQuestionLayout RiskQuestionLayoutAt(DisplayScale s, const RiskQuestionMeasures& m) {
  RiskQuestionLayout l{};
  l.clientWidth = s.px(kWidth);
  l.fontHeight = RiskFontHeight(s);
  l.iconSize = s.px(kIcon);
  const int margin = s.px(kMargin), gap = s.px(kGap), left = textLeft(s), width = RiskTextWidth(s);
  l.icon = {margin, margin, l.iconSize, l.iconSize};
  l.text = {left, margin, width, m.textHeight};
  int y = margin + std::max(m.textHeight, l.iconSize) + gap;
  if (m.entryLines > 0) {
    l.list = {left, y, width, std::min(m.entryLines, kRiskListLines) * m.lineHeight + s.px(kListPadding)};
    y += l.list.height + gap;
  } else {
    l.list = {left, y, width, 0};
  }
  l.question = {left, y, width, m.lineHeight};
  y += m.lineHeight + gap;
  const int buttonWidth = s.px(kButtonWidth), buttonHeight = s.px(kButtonHeight);
  l.no = {l.clientWidth - margin - buttonWidth, y, buttonWidth, buttonHeight};
  l.yes = {l.no.left - s.px(kButtonGap) - buttonWidth, y, buttonWidth, buttonHeight};
  l.clientHeight = y + buttonHeight + margin;
  return l;
}

}  // namespace vandrel
