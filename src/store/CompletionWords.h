#pragma once
// The word list of a completion box: the built-in commands in the order of their completion places
// (BuiltInCommands.h), then every command word of the document once, sorted by the user's locale without
// regard to case; indexed for the lookups.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/Collation.h"
#include "text/BuiltInCommands.h"
#include "text/CompletionWordList.h"

namespace vandrel::store {

constexpr std::size_t CompletedBuiltInWordCount() {
  std::size_t count = 0;
  for (const BuiltInCommand& command : kBuiltInCommands)
    for (const BuiltInWord& word : command.words) count += word.completionPlace > 0;
  return count;
}

// Each word where its completion place puts it; a place given twice, or past the last, does not compile.
constexpr auto BuiltInWordsInCompletionOrder() {
  std::array<std::string_view, CompletedBuiltInWordCount()> words{};
  for (const BuiltInCommand& command : kBuiltInCommands)
    for (const BuiltInWord& word : command.words) {
      if (word.completionPlace == 0) continue;
      const auto place = static_cast<std::size_t>(word.completionPlace);
      if (place > words.size() || !words[place - 1].empty())
        throw "completion places must run from 1, each once";
      words[place - 1] = ListedWord(word.text);
    }
  return words;
}

inline constexpr auto kBuiltInWords = BuiltInWordsInCompletionOrder();

// `commandWords` in document order. Of words equal without regard to case, the first in document order
// stays. The built-in words are neither sorted nor compared with the command words.
CompletionWordList completionWords(const std::vector<std::string_view>& commandWords, Collation& collation);

}  // namespace vandrel::store
