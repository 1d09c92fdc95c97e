#include "panel/NotesFile.h"

#include <utility>

#include "text/LineReader.h"
#include "text/TextFileBytes.h"

namespace vandrel::panel {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (LineReader reader(text); std::optional<std::string_view> line = reader.next();)
    lines.emplace_back(*line);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += "\r\n";
    text += lines[i];
  }
  return text;
}

std::vector<std::string> NotesFromFile(std::string bytes, AnsiCodePage& codePage) {
  return SplitLines(TextFromFileBytes(std::move(bytes),
                                      [&codePage](std::string_view ansi) { return codePage.toUtf8(ansi); }));
}

std::string NotesFileBytes(const std::vector<std::string>& lines, AnsiCodePage& codePage) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  if (std::optional<std::string> ansi = codePage.fromUtf8(text)) return *ansi;
  return std::string(kUtf8Mark) + text;
}

}  // namespace vandrel::panel
