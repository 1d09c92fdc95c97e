#pragma once
// The word list of inline completion, in the text boxes' UTF-16 and in order of preference: all words in
// one buffer, so that a list of a hundred thousand words is two allocations to make and to free. One list
// serves several boxes, and it can be made on any thread. Once indexed, the first word that begins with a
// typed text is found without going through the whole list, so a keystroke costs the same at ten words as at
// a hundred thousand.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/TextCase.h"

namespace vandrel {

class CompletionWordList {
 public:
  CompletionWordList() = default;
  // Added and indexed.
  CompletionWordList(std::initializer_list<std::u16string_view> words);

  void reserve(std::size_t units, std::size_t words);
  // A word added after `index` is found by going through the whole list until `index` is called again.
  void add(std::u16string_view word);
  // The same, with the word converted from UTF-8 as the system converts it (AppendUtf16).
  void addUtf8(std::string_view word);
  // Sorts the words' places for the lookups; after the last `add`.
  void index();

  std::size_t size() const { return ends_.size(); }
  std::u16string_view operator[](std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::u16string_view(characters_).substr(begin, ends_[i] - begin);
  }

  // The place of the first word, in order of preference, that begins with `text` ignoring case: A to Z
  // fold here, and `textCase` decides wherever a unit outside ASCII is compared.
  std::optional<std::size_t> firstBeginningWith(std::u16string_view text, TextCase& textCase) const;

 private:
  // The same, by going through the words in order.
  std::optional<std::size_t> firstInOrderBeginningWith(std::u16string_view text, TextCase& textCase) const;

  std::u16string characters_;
  std::vector<std::uint32_t> ends_;  // where each word ends in characters_
  // The words' places ordered by their texts with A to Z folded: the words that begin with an ASCII
  // text, A to Z folded, are one run of it.
  std::vector<std::uint32_t> byFoldedText_;
  // The words with a unit outside ASCII, in order of preference, with the place of the first such unit:
  // only the platform can tell whether one of those begins with a text that reaches that unit.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> beyondAscii_;
};

using CompletionWords = std::shared_ptr<const CompletionWordList>;

}  // namespace vandrel
