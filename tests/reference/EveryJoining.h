#pragma once
// For tests that try every short text of a few telling pieces.

#include <string>
#include <string_view>
#include <vector>

namespace vandrel::reference {

// Every text of one to `most` of `pieces` joined, in any order and with repeats.
inline std::vector<std::string> EveryJoining(const std::vector<std::string_view>& pieces, int most) {
  std::vector<std::string> texts;
  std::vector<std::string> shorter = {""};
  for (int length = 1; length <= most; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : shorter)
      for (std::string_view piece : pieces) longer.push_back(text + std::string(piece));
    texts.insert(texts.end(), longer.begin(), longer.end());
    shorter = std::move(longer);
  }
  return texts;
}

}  // namespace vandrel::reference
