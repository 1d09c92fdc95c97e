#pragma once
// The word list of inline completion, in the text boxes' UTF-16 and in order of preference: all words in
// one buffer, so that a list of a hundred thousand words is two allocations to make and to free. One list
// may serve several boxes.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

class CompletionWordList {
 public:
  CompletionWordList() = default;
  CompletionWordList(std::initializer_list<std::u16string_view> words);

  void reserve(std::size_t units, std::size_t words);
  void add(std::u16string_view word);

  std::size_t size() const { return ends_.size(); }
  std::u16string_view operator[](std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::u16string_view(characters_).substr(begin, ends_[i] - begin);
  }

 private:
  std::u16string characters_;
  std::vector<std::uint32_t> ends_;  // where each word ends in characters_
};

using CompletionWords = std::shared_ptr<const CompletionWordList>;

}  // namespace vandrel
