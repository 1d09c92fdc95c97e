#include "commandbar/HandOver.h"

#include "text/LineReader.h"
#include "text/Utf8Text.h"

namespace vandrel {

std::string EncodeHandOver(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += argument + "\r\n";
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

HandOverAction HandOverActionFor(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().empty()) return HandOverAction::Nothing;
  return arguments.front() == "\\x" ? HandOverAction::CloseProgram : HandOverAction::ImportCommandFile;
}

std::string HandOverFailureMessage(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return "The running Vandrel did not answer in time.";
  std::string named;
  for (const std::string& argument : arguments) named += (named.empty() ? "\"" : " \"") + argument + "\"";
  return "Could not hand over to the running Vandrel, which did not answer in time:\r\n" + named;
}

}  // namespace vandrel
