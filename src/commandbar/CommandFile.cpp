#include "commandbar/CommandFile.h"

#include <utility>

#include "text/Utf8Text.h"

namespace vandrel {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::string CommandFileText(std::string bytes, const AnsiToUtf8& ansiToUtf8) {
  if (const std::size_t zero = bytes.find('\0'); zero != std::string::npos) bytes.resize(zero);
  if (std::string_view(bytes).starts_with(kUtf8Mark)) return bytes.erase(0, kUtf8Mark.size());
  if (IsUtf8(bytes)) return bytes;
  return ansiToUtf8(bytes);
}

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

CommandGroupReader::CommandGroupReader(std::string_view text)
    : lines_(text), lineCount_(CountLines(text)), valid_(lineCount_ % 3 == 0) {}

std::optional<CommandGroup> CommandGroupReader::next() {
  if (!valid_) return std::nullopt;
  const std::optional<std::string_view> path = lines_.next();
  if (!path) return std::nullopt;
  // A multiple of 3 lines: the other two are there.
  const std::string_view param = *lines_.next();
  const std::string_view commands = *lines_.next();
  return CommandGroup{*path, param, commands};
}

}  // namespace vandrel
