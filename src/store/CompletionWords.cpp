#include "store/CompletionWords.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

namespace vandrel::store {

CompletionWordList completionWords(const std::vector<std::string_view>& commandWords, Collation& collation) {
  // One key per word, then plain byte comparisons: far cheaper than asking the locale at every step. The
  // keys lie end to end in one buffer, each found by where it ends, rather than in a block of their own
  // each: freed, they leave no field of small free blocks among the program's longer-lived ones.
  std::string packedKeys;
  std::vector<std::size_t> keyEnds;
  keyEnds.reserve(commandWords.size());
  for (std::string_view word : commandWords) {
    packedKeys += collation.sortKey(word);
    keyEnds.push_back(packedKeys.size());
  }
  const auto key = [&](std::size_t i) {
    const std::size_t begin = i == 0 ? 0 : keyEnds[i - 1];
    return std::string_view(packedKeys).substr(begin, keyEnds[i] - begin);
  };
  std::vector<std::size_t> order(commandWords.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A stable sort keeps equal words in document order, so the first of each run is the one that stays.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  auto end =
      std::unique(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) == key(b); });

  // Freed before the list is made: megabytes at 100,000 words.
  packedKeys = std::string();
  keyEnds = std::vector<std::size_t>();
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
