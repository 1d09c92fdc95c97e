#pragma once
// Splits a text at a delimiter into untrimmed pieces.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel::store {

using TStrArray = std::vector<std::string>;

// Empties `pieces`, then fills it with the pieces of `text` and gives their number. The delimiter is
// appended to the text before splitting, so there is always at least one piece. Throws
// std::invalid_argument for an empty delimiter, which would never shorten the text.
std::size_t Explode(TStrArray& pieces, std::string_view delimiter, std::string_view text);

}  // namespace vandrel::store
