#include "text/CompletionWordList.h"

namespace vandrel {

CompletionWordList::CompletionWordList(std::initializer_list<std::u16string_view> words) {
  for (std::u16string_view word : words) add(word);
}

void CompletionWordList::reserve(std::size_t units, std::size_t words) {
  characters_.reserve(units);
  ends_.reserve(words);
}

void CompletionWordList::add(std::u16string_view word) {
  characters_ += word;
  ends_.push_back(static_cast<std::uint32_t>(characters_.size()));
}

}  // namespace vandrel
