#pragma once
// The lines entered in the bar, most recent first: at most kMostLines, each line once (the letters A to Z
// without regard to case, as the box holds them in lower case). A blank line, one
// longer than kLongestLine or one holding a control character (which would break the file's lines) is
// not kept.

#include <cstddef>
#include <string>
#include <vector>

namespace vandrel {

class LineHistory {
 public:
  static constexpr std::size_t kMostLines = 100;
  static constexpr std::size_t kLongestLine = 2048;  // UTF-16 units

  LineHistory() = default;
  // `lines` most recent first; of lines given twice the more recent stays, and past kMostLines none.
  explicit LineHistory(const std::vector<std::u16string>& lines);

  // `line` becomes the most recent, leaving its earlier place.
  void add(const std::u16string& line);
  void clear() { lines_.clear(); }
  const std::vector<std::u16string>& lines() const { return lines_; }

 private:
  std::vector<std::u16string> lines_;
};

}  // namespace vandrel
