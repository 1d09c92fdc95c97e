#include "session/CommandFile.h"

#include <utility>

namespace vandrel {

std::string CommandFileText(std::string bytes, const AnsiToUtf8& ansiToUtf8) {
  if (const std::size_t zero = bytes.find('\0'); zero != std::string::npos) bytes.resize(zero);
  return TextFromFileBytes(std::move(bytes), ansiToUtf8);
}

CommandGroupReader::CommandGroupReader(std::string_view text)
    : lines_(text), valid_(CountLines(text) % 3 == 0) {}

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
