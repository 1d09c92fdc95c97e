#pragma once
// The risk question's dialog at one display scale: the question icon at the top left, the text beside
// it, the list of entries below the text (as high as its entries, up to a number of lines, then it
// scrolls), the question, and Yes and No at the bottom right. The heights of the texts come from the
// font at that scale, wrapped at the widths the layout gives.

#include "platform/DisplayScale.h"

namespace vandrel {

struct LayoutPlace {
  int left, top, width, height;
  bool operator==(const LayoutPlace&) const = default;
};

// The most lines the list shows before it scrolls.
inline constexpr int kRiskListLines = 12;

struct RiskQuestionMeasures {
  int lineHeight;  // of the font
  int textHeight;  // the text, wrapped at RiskTextWidth
  int entryLines;  // the lines the entries take in the list, wrapped at its width; 0: no list
};

struct RiskQuestionLayout {
  int clientWidth, clientHeight;
  int iconSize;
  LayoutPlace icon, text, list, question, yes, no;
  int fontHeight;
  bool operator==(const RiskQuestionLayout&) const = default;
};

// The font's character height, and the width of the text and of the list.
int RiskFontHeight(DisplayScale scale);
int RiskTextWidth(DisplayScale scale);

RiskQuestionLayout RiskQuestionLayoutAt(DisplayScale scale, const RiskQuestionMeasures& measures);

}  // namespace vandrel
