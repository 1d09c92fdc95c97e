#pragma once
// A completion list's words back in UTF-8, so that the store's tests state the lists they expect as the
// document holds the words.

#include <string>
#include <vector>

#include "text/CompletionWordList.h"
#include "text/Utf8Text.h"

namespace vandrel::testing {

inline std::vector<std::string> WordListAsUtf8(const CompletionWordList& list) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::u16string_view units = list[i];
    std::string& word = words.emplace_back();
    for (std::size_t k = 0; k < units.size(); ++k) {
      char32_t c = units[k];
      if (c >= 0xD800 && c < 0xDC00 && k + 1 < units.size())
        c = 0x10000 + ((c - 0xD800) << 10) + (units[++k] - 0xDC00);
      AppendUtf8(word, c);
    }
  }
  return words;
}

}  // namespace vandrel::testing
