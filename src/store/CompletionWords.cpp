#include "store/CompletionWords.h"

#include <algorithm>
#include <numeric>

namespace vandrel::store {

CompletionWordList completionWords(const std::vector<std::string_view>& commandWords, Collation& collation) {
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

  keys = std::vector<std::string>();  // freed before the list is made: megabytes at 100,000 words
  CompletionWordList words;
  std::size_t bytes = 0;
  for (std::string_view word : kBuiltInWords) bytes += word.size();
  for (auto it = order.begin(); it != end; ++it) bytes += commandWords[*it].size();
  // A UTF-8 text never has more UTF-16 units than bytes.
  words.reserve(bytes, kBuiltInWords.size() + static_cast<std::size_t>(end - order.begin()));
  for (std::string_view word : kBuiltInWords) words.addUtf8(word);
  for (auto it = order.begin(); it != end; ++it) words.addUtf8(commandWords[*it]);
  words.index();
  return words;
}

}  // namespace vandrel::store
