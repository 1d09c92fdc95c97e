#include "session/LauncherFile.h"

#include <algorithm>

#include "session/LauncherFormats.h"
#include "store/CommandWord.h"

namespace vandrel {
namespace {

// No launcher nests its settings deeper; a deeper document is refused before it takes the memory of
// millions of nested values.
constexpr int kMostJsonDepth = 64;

class TooDeep : public std::exception {};

std::size_t LineAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n')) + 1;
}

std::string NoneOfTheFormats(const std::string& why) {
  return why + ". It is none of the files Vandrel imports: " + std::string(kLauncherFilesExpected) + ".";
}

nlohmann::json ParsedJson(std::string_view text) {
  try {
    return nlohmann::json::parse(text.begin(), text.end(),
                                 [](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
                                   if (depth > kMostJsonDepth) throw TooDeep();
                                   return true;
                                 });
  } catch (const nlohmann::json::parse_error& error) {
    // The position is that of the byte after the one that does not read.
    const std::size_t at = error.byte == 0 ? 0 : error.byte - 1;
    throw LauncherFileRefused(
        NoneOfTheFormats("It does not read as JSON at line " + std::to_string(LineAt(text, at))));
  } catch (const nlohmann::json::exception&) {
    // A number too large for any type: the reader does not say where.
    throw LauncherFileRefused(NoneOfTheFormats("It holds a number that does not read as JSON"));
  } catch (const TooDeep&) {
    throw LauncherFileRefused(
        NoneOfTheFormats("Its JSON nests values more than " + std::to_string(kMostJsonDepth) + " deep"));
  }
}

// An INI file's first section begins with "[" too, but never with what a JSON array's first value does.
bool LooksLikeJson(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  if (text[first] == '{') return true;
  if (text[first] != '[') return false;
  const std::size_t second = text.find_first_not_of(" \t\r\n", first + 1);
  return second == std::string_view::npos ||
         std::string_view("{[]\"-0123456789tfn").find(text[second]) != std::string_view::npos;
}

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

void LauncherEntries::add(std::string_view word, std::string path, std::string param) {
  const std::string_view trimmed = store::trimCommandWord(word);
  if (trimmed.empty()) return skip(word, "it has no keyword");
  if (path.empty()) return skip(trimmed, "it has no target");
  if (trimmed.find(',') != std::string_view::npos)
    return skip(trimmed, "its keyword holds a comma, which separates a shortcut's words");
  if (HoldsLineBreak(trimmed) || HoldsLineBreak(path) || HoldsLineBreak(param))
    return skip(trimmed, "it holds a line break");
  content_.shortcuts.push_back({std::string(trimmed), std::move(path), std::move(param)});
}

void LauncherEntries::skip(std::string_view entry, std::string reason) {
  content_.skipped.push_back({std::string(entry), std::move(reason)});
}

ProgramAndArguments SplitProgram(std::string_view commandLine) {
  const std::size_t first = commandLine.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  commandLine.remove_prefix(first);
  std::size_t end = 0;
  ProgramAndArguments split;
  if (commandLine.front() == '"') {
    end = commandLine.find('"', 1);
    split.program = commandLine.substr(1, end == std::string_view::npos ? end : end - 1);
    end = end == std::string_view::npos ? commandLine.size() : end + 1;
  } else {
    end = std::min(commandLine.find_first_of(" \t"), commandLine.size());
    split.program = commandLine.substr(0, end);
  }
  const std::string_view rest = commandLine.substr(end);
  const std::size_t argumentsStart = rest.find_first_not_of(" \t");
  if (argumentsStart != std::string_view::npos) split.arguments = rest.substr(argumentsStart);
  return split;
}

LauncherFileContent ReadLauncherFile(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (LooksLikeJson(text)) {
    const nlohmann::json document = ParsedJson(text);
    if (std::optional<LauncherFileContent> content = ReadWebSearches(document)) return std::move(*content);
    if (std::optional<LauncherFileContent> content = ReadPaletteBookmarks(document))
      return std::move(*content);
    throw LauncherFileRefused(NoneOfTheFormats("Its JSON holds no list of web searches or bookmarks"));
  }
  std::vector<IniValue> values;
  try {
    values = ReadIniText(text);
  } catch (const IniError& error) {
    throw LauncherFileRefused(
        NoneOfTheFormats("It reads neither as JSON nor as INI: at " + std::string(error.what())));
  }
  if (std::optional<LauncherFileContent> content = ReadKeypirinhaCommands(values)) return std::move(*content);
  if (std::optional<LauncherFileContent> content = ReadLaunchyRunners(values)) return std::move(*content);
  throw LauncherFileRefused(NoneOfTheFormats("Its INI holds no [cmd/NAME] sections and no Runner commands"));
}

}  // namespace vandrel
