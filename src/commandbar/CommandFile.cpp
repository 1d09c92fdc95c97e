#include "commandbar/CommandFile.h"

#include "text/Utf8Text.h"

namespace vandrel {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::string CommandFileText(std::string_view bytes, const AnsiToUtf8& ansiToUtf8) {
  bytes = bytes.substr(0, bytes.find('\0'));
  if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) return std::string(bytes.substr(kUtf8Mark.size()));
  if (IsUtf8(bytes)) return std::string(bytes);
  return ansiToUtf8(bytes);
}

std::vector<std::string> CommandFileLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::optional<std::vector<CommandGroup>> CommandGroups(const std::vector<std::string>& lines) {
  if (lines.size() % 3 != 0) return std::nullopt;
  std::vector<CommandGroup> groups;
  groups.reserve(lines.size() / 3);
  for (std::size_t i = 0; i < lines.size(); i += 3) groups.push_back({lines[i], lines[i + 1], lines[i + 2]});
  return groups;
}

}  // namespace vandrel
