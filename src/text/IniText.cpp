#include "text/IniText.h"

#include "text/LineReader.h"

namespace vandrel {
namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<IniValue> ReadIniText(std::string_view text) {
  std::vector<IniValue> values;
  std::string section;
  bool inSection = false;
  bool continuable = false;  // the line before was a value, or a continuation of one
  std::size_t number = 0;
  LineReader lines(text);
  while (const std::optional<std::string_view> line = lines.next()) {
    ++number;
    const std::string_view content = Trimmed(*line);
    if (content.empty()) {
      continuable = false;
      continue;
    }
    if (content.front() == ';' || content.front() == '#') continue;
    if (line->front() == ' ' || line->front() == '\t') {
      if (!continuable) throw IniError(number, "an indented line continues no value");
      values.back().value.append("\n").append(content);
      continue;
    }
    if (content.front() == '[') {
      if (content.back() != ']') throw IniError(number, "a section's name is not closed by \"]\"");
      section = Trimmed(content.substr(1, content.size() - 2));
      if (section.empty()) throw IniError(number, "a section has no name");
      inSection = true;
      continuable = false;
      continue;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
      throw IniError(number, "a line is neither a section nor \"key = value\"");
    if (!inSection) throw IniError(number, "a value stands before the first section");
    const std::string_view key = Trimmed(content.substr(0, equals));
    if (key.empty()) throw IniError(number, "a value has no key");
    values.push_back({section, std::string(key), std::string(Trimmed(content.substr(equals + 1))), number});
    continuable = true;
  }
  return values;
}

}  // namespace vandrel
