#include "store/Explode.h"

#include <algorithm>
#include <stdexcept>

namespace vandrel::store {

std::size_t Explode(TStrArray& pieces, std::string_view delimiter, std::string_view text) {
  if (delimiter.empty()) throw std::invalid_argument("Explode needs a delimiter");
  pieces.clear();
  const std::string joined = std::string(text).append(delimiter);
  std::string_view rest = joined;
  while (!rest.empty()) {
    // Searching the rest of text + delimiter, not the text alone: a delimiter that overlaps itself
    // ("aa") can then match across the appended copy, and the pieces follow from that search.
    const std::size_t at = rest.find(delimiter);
    const std::string_view piece = rest.substr(0, at == std::string_view::npos ? 0 : at);
    pieces.emplace_back(piece);
    rest.remove_prefix(std::min(piece.size() + delimiter.size(), rest.size()));
  }
  return pieces.size();
}

}  // namespace vandrel::store
