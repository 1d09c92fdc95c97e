#include "store/CompletionWords.h"

#include <algorithm>
#include <numeric>

namespace vandrel::store {

std::vector<std::string> completionWords(const std::vector<std::string_view>& commandWords,
                                         Collation& collation) {
  // One key per word, then plain byte comparisons: far cheaper than asking the locale at every step.
  std::vector<std::string> keys;
  keys.reserve(commandWords.size());
  for (std::string_view word : commandWords) keys.push_back(collation.sortKey(word));
  std::vector<std::size_t> order(commandWords.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A stable sort keeps equal words in document order, so the first of each run is the one that stays.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  auto end = std::unique(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keys[a] == keys[b]; });

  std::vector<std::string> words(kBuiltInWords.begin(), kBuiltInWords.end());
  words.reserve(words.size() + static_cast<std::size_t>(end - order.begin()));
  for (auto it = order.begin(); it != end; ++it) words.emplace_back(commandWords[*it]);
  return words;
}

}  // namespace vandrel::store
