#pragma once
// The lines of a text, as views into it: a text of 16 MB may hold 16 million lines, and a string or a
// vector entry for each would take many times the text.

#include <cstddef>
#include <optional>
#include <string_view>

namespace vandrel {

// The lines one after the other. Lines end at CR LF, CR or LF; a break at the very end adds no empty
// line, and an empty text has none.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}
  std::optional<std::string_view> next();

 private:
  std::string_view rest_;
};

std::size_t CountLines(std::string_view text);

}  // namespace vandrel
