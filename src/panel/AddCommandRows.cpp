#include "panel/AddCommandRows.h"

#include <algorithm>
#include <stdexcept>

namespace vandrel::panel {

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trimmed(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlankOrControl(text[first])) ++first;
  while (last > first && IsBlankOrControl(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

std::string AddCommandRows::LabelName(int row) const {
  return HasAddLabel(row) ? "AddCmdBtn0" : "AddCmdBtn" + std::to_string(row);
}

void AddCommandRows::Changed(int row, std::string text, bool bound) {
  Row& changed = rows_.at(row - 1);
  changed.text = std::move(text);
  changed.colour = bound ? RowColour::Bound : RowColour::New;
}

int AddCommandRows::AddRow() {
  rows_.push_back(Row{"", rows_.front().colour});
  return count();
}

void AddCommandRows::RemoveRow(int row) {
  // The last row has the "+" label, not a "-": it is never removed, so at least one row stays.
  if (row < 1 || row >= count()) throw std::out_of_range("no remove label on row " + std::to_string(row));
  rows_.erase(rows_.begin() + (row - 1));
  ClampScroll();
}

void AddCommandRows::Reset() {
  rows_.resize(1);
  scrollTop_ = 0;
}

void AddCommandRows::SetViewHeight(int height) {
  viewHeight_ = height;
  ClampScroll();
}

void AddCommandRows::ScrollIntoView(int row) {
  const int top = TopOf(row) - scrollTop_;
  const int bottom = top + RowHeight;
  if (top < 0)
    scrollTop_ += top;
  else if (bottom > viewHeight_)
    scrollTop_ += std::min(top, bottom - viewHeight_);  // a row taller than the view shows its top
  ClampScroll();
}

void AddCommandRows::ClampScroll() {
  const int range = TopOf(count()) + RowHeight - viewHeight_;
  scrollTop_ = std::clamp(scrollTop_, 0, std::max(range, 0));
}

std::vector<std::string> AddCommandRows::CollectWords() const {
  std::vector<std::string> words;
  for (const Row& row : rows_) {
    std::string word = Trimmed(row.text);
    if (!word.empty() && row.colour != RowColour::Bound) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace vandrel::panel
