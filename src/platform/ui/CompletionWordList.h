#pragma once
// The word list of inline completion, in the edit boxes' UTF-16 and in order of preference: all words
// in one buffer, so that a list of a hundred thousand words is two allocations to make and to free. One
// list may serve several boxes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel::ui {

class CompletionWordList {
 public:
  CompletionWordList() = default;
  explicit CompletionWordList(const std::vector<std::string>& utf8Words);

  std::size_t size() const { return ends_.size(); }
  std::wstring_view operator[](std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::wstring_view(characters_).substr(begin, ends_[i] - begin);
  }

 private:
  std::wstring characters_;
  std::vector<std::uint32_t> ends_;  // where each word ends in characters_
};

using CompletionWords = std::shared_ptr<const CompletionWordList>;

}  // namespace vandrel::ui
