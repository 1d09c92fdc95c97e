#include "commandbar/LineHistory.h"

#include <algorithm>

namespace vandrel {

namespace {

bool Kept(const std::u16string& line) {
  return line.size() <= LineHistory::kLongestLine &&
         std::any_of(line.begin(), line.end(), [](char16_t c) { return c != u' '; }) &&
         std::none_of(line.begin(), line.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; });
}

}  // namespace

LineHistory::LineHistory(const std::vector<std::u16string>& lines) {
  for (const std::u16string& line : lines) {
    if (lines_.size() == kMostLines) break;
    if (Kept(line) && std::find(lines_.begin(), lines_.end(), line) == lines_.end()) lines_.push_back(line);
  }
}

void LineHistory::add(const std::u16string& line) {
  if (!Kept(line)) return;
  std::erase(lines_, line);
  lines_.insert(lines_.begin(), line);
  if (lines_.size() > kMostLines) lines_.pop_back();
}

}  // namespace vandrel
