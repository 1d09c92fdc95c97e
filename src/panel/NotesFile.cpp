#include "panel/NotesFile.h"

#include <utility>

#include "text/LineReader.h"
#include "text/TextFileBytes.h"
#include "text/Utf8Text.h"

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
  if (!lines.empty() && lines.back().empty()) text += "\r\n";
  return text;
}

std::vector<std::string> NotesFromFile(std::string bytes, AnsiCodePage& codePage) {
  // A file marked as UTF-8 may hold bytes that are not: they are read as the memo would show them, so
  // that the notes read are the notes shown.
  return SplitLines(WellFormedUtf8(TextFromFileBytes(
      std::move(bytes), [&codePage](std::string_view ansi) { return codePage.toUtf8(ansi); })));
}

namespace {

// Reading takes bytes that begin as the byte-order mark, or that are UTF-8, for UTF-8: ANSI bytes of
// that kind would read back as other notes.
bool ReadBackAsAnsi(const std::string& ansi, const std::string& text) {
  return !std::string_view(ansi).starts_with(kUtf8Mark) && (ansi == text || !IsUtf8(ansi));
}

}  // namespace

std::string NotesFileBytes(const std::vector<std::string>& lines, AnsiCodePage& codePage) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  if (std::optional<std::string> ansi = codePage.fromUtf8(text); ansi && ReadBackAsAnsi(*ansi, text))
    return *ansi;
  return std::string(kUtf8Mark) + text;
}

}  // namespace vandrel::panel
