#include "text/LineReader.h"

#include <utility>

namespace vandrel {

std::optional<std::string_view> LineReader::next() {
  if (rest_.empty()) return std::nullopt;
  const std::size_t end = rest_.find_first_of("\r\n");
  if (end == std::string_view::npos) return std::exchange(rest_, {});
  const std::string_view line = rest_.substr(0, end);
  rest_.remove_prefix(end + (rest_.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  return line;
}

std::size_t CountLines(std::string_view text) {
  std::size_t count = 0;
  for (LineReader lines(text); lines.next();) ++count;
  return count;
}

}  // namespace vandrel
