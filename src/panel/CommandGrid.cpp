#include "panel/CommandGrid.h"

#include <algorithm>

#include "platform/Error.h"
#include "text/AsciiCase.h"

namespace vandrel::panel {

const char* ExistsText(Exists exists) {
  switch (exists) {
    case Exists::Bound:
      return "yes";
    case Exists::Unbound:
      return "no";
    case Exists::Unknown:
      break;
  }
  return "";
}

void CommandGrid::Fill(const std::vector<std::string>& words) {
  rows_.clear();
  for (const std::string& word : words) rows_.push_back({word, Exists::Bound});
  if (rows_.empty()) rows_.push_back({});
  current_ = 0;
  currentIsNew_ = false;
}

void CommandGrid::Clear() { Fill({}); }

void CommandGrid::SetWord(const std::string& word) {
  if (word.find('=') != std::string::npos) throw Error("Key may not contain equals sign (\"=\")");
  for (size_t i = 0; i < rows_.size(); ++i)
    if (static_cast<int>(i) != current_ && !word.empty() && equalsIgnoreAsciiCase(rows_[i].word, word))
      throw Error("A key with the name of \"" + word + "\" already exists");
  rows_[current_].word = word;
  if (!word.empty()) currentIsNew_ = false;
}

void CommandGrid::CancelEdit() {
  if (currentIsNew_ && rows_[current_].word.empty() && rows_.size() > 1) {
    rows_.erase(rows_.begin() + current_);
    current_ = std::min(current_, static_cast<int>(rows_.size()) - 1);
  }
  currentIsNew_ = false;
}

bool CommandGrid::AppendRow() {
  if (current_ != static_cast<int>(rows_.size()) - 1 || rows_[current_].word.empty()) return false;
  rows_.push_back({});
  current_ = static_cast<int>(rows_.size()) - 1;
  currentIsNew_ = true;
  return true;
}

bool CommandGrid::InsertRow() {
  if (rows_[current_].word.empty()) return false;
  rows_.insert(rows_.begin() + current_, GridRow{});
  currentIsNew_ = true;
  return true;
}

void CommandGrid::DeleteRow() {
  rows_.erase(rows_.begin() + current_);
  if (rows_.empty()) rows_.push_back({});
  current_ = std::min(current_, static_cast<int>(rows_.size()) - 1);
  currentIsNew_ = false;
}

void CommandGrid::MoveTo(int row, const BoundCheck& bound) {
  if (row == current_ || row < 0 || row >= static_cast<int>(rows_.size())) return;
  for (GridRow& each : rows_)
    if (!each.word.empty()) LookUp(each, bound);
  ClearValueIfNoWord(current_);
  if (rows_[current_].word.empty() && rows_[current_].exists == Exists::Unknown) {
    rows_.erase(rows_.begin() + current_);
    if (row > current_) --row;
  }
  current_ = row;
  currentIsNew_ = false;
}

void CommandGrid::Leave(const BoundCheck& bound) {
  for (GridRow& each : rows_) LookUp(each, bound);
  ClearValueIfNoWord(current_);
}

void CommandGrid::LookUpCurrent(const BoundCheck& bound) {
  LookUp(rows_[current_], bound);
  ClearValueIfNoWord(current_);
}

GridKeyResult CommandGrid::KeyDown(GridKey key, bool ctrl, const BoundCheck& bound) {
  switch (key) {
    case GridKey::Down:
      if (current_ != static_cast<int>(rows_.size()) - 1) return {};
      return {true, AppendRow()};
    case GridKey::Insert:
      return {true, InsertRow()};
    case GridKey::Delete:
      if (!ctrl) return {};
      DeleteRow();
      return {true, false};
    case GridKey::Enter:
    case GridKey::F2:
      LookUpCurrent(bound);
      return {true, true};
    case GridKey::Escape:
      LookUpCurrent(bound);
      return {true, false};
    case GridKey::Other:
      break;
  }
  return {};
}

GridWords CommandGrid::Words() const {
  GridWords words;
  for (const GridRow& row : rows_) {
    if (row.word.empty()) continue;
    if (row.exists == Exists::Unbound) words.added.push_back(row.word);
    words.all.push_back(row.word);
  }
  return words;
}

void CommandGrid::LookUp(GridRow& row, const BoundCheck& bound) const {
  row.exists = !row.word.empty() && bound(row.word) ? Exists::Bound : Exists::Unbound;
}

void CommandGrid::ClearValueIfNoWord(int row) {
  if (rows_[row].word.empty()) rows_[row].exists = Exists::Unknown;
}

}  // namespace vandrel::panel
