#include "commandbar/LineHistory.h"

#include <algorithm>

namespace vandrel {

namespace {

bool Kept(const std::u16string& line) {
  return line.size() <= LineHistory::kLongestLine &&
         std::any_of(line.begin(), line.end(), [](char16_t c) { return c != u' '; }) &&
         std::none_of(line.begin(), line.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; });
}

char16_t FoldedAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// The box keeps its text in lower case, so a line written in capitals by hand is the same line.
bool SameLine(const std::u16string& a, const std::u16string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return FoldedAscii(x) == FoldedAscii(y); });
}

}  // namespace

LineHistory::LineHistory(const std::vector<std::u16string>& lines) {
  for (const std::u16string& line : lines) {
    if (lines_.size() == kMostLines) break;
    if (Kept(line) && std::none_of(lines_.begin(), lines_.end(),
                                   [&](const std::u16string& kept) { return SameLine(kept, line); }))
      lines_.push_back(line);
  }
}

void LineHistory::add(const std::u16string& line) {
  if (!Kept(line)) return;
  std::erase_if(lines_, [&](const std::u16string& kept) { return SameLine(kept, line); });
  lines_.insert(lines_.begin(), line);
  if (lines_.size() > kMostLines) lines_.pop_back();
}

}  // namespace vandrel
