#include "commandbar/HistoryFile.h"

#include <vector>

#include "text/LineReader.h"
#include "text/Utf8Text.h"

namespace vandrel {

LineHistory HistoryFromFile(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<std::u16string> lines;
  for (LineReader reader(bytes); std::optional<std::string_view> line = reader.next();) {
    if (!IsUtf8(*line)) continue;
    std::u16string text;
    AppendUtf16(text, *line);
    lines.push_back(std::move(text));
  }
  return LineHistory(lines);
}

std::string HistoryFileBytes(const LineHistory& history) {
  std::string bytes;
  for (const std::u16string& line : history.lines()) bytes.append(Utf8Of(line)).append("\r\n");
  return bytes;
}

}  // namespace vandrel
