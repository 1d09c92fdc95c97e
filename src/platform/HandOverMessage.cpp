#include "platform/HandOverMessage.h"

#include "text/LineReader.h"
#include "text/Utf8Text.h"

namespace vandrel {

std::optional<std::string> EncodeHandOver(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) {
    if (argument.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos || !IsUtf8(argument))
      return std::nullopt;
    text += argument + "\r\n";
  }
  if (text.size() > kMaxHandOverBytes) return std::nullopt;
  return text;
}

std::optional<std::vector<std::string>> DecodeHandOver(std::uintptr_t kind, std::string_view bytes) {
  if (kind != kHandOverKind || bytes.size() > kMaxHandOverBytes) return std::nullopt;
  if (bytes.find('\0') != std::string_view::npos || !IsUtf8(bytes)) return std::nullopt;
  std::vector<std::string> arguments;
  for (LineReader lines(bytes); std::optional<std::string_view> line = lines.next();)
    arguments.emplace_back(*line);
  return arguments;
}

}  // namespace vandrel
