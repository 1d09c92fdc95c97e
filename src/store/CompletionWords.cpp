#include "store/CompletionWords.h"

#include <algorithm>
#include <iterator>

namespace vandrel::store {

std::vector<std::string> completionWords(std::vector<std::string> commandWords, Collation& collation) {
  // A stable sort keeps equal words in document order, so the first of each run is the one that stays.
  std::stable_sort(commandWords.begin(), commandWords.end(), [&](const std::string& a, const std::string& b) {
    return collation.compareIgnoreCase(a, b) < 0;
  });
  auto end = std::unique(
      commandWords.begin(), commandWords.end(),
      [&](const std::string& a, const std::string& b) { return collation.compareIgnoreCase(a, b) == 0; });

  std::vector<std::string> words(kBuiltInWords.begin(), kBuiltInWords.end());
  words.reserve(words.size() + static_cast<std::size_t>(end - commandWords.begin()));
  std::move(commandWords.begin(), end, std::back_inserter(words));
  return words;
}

}  // namespace vandrel::store
