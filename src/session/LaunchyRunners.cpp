// Launchy's Runner commands, as Qt writes the array "runner/cmds" in launchy.ini: "cmds\1\name",
// "cmds\1\file", "cmds\1\args" (numbered from 1) and "cmds\size" in the section [runner].
#include <charconv>
#include <map>

#include "session/LauncherFormats.h"
#include "session/LauncherPlaceholders.h"

namespace vandrel {
namespace {

struct RunnerCommand {
  std::optional<std::string> name, file, args;
  std::string unreadable;  // a field Qt wrote as another type than text
};

// A value as Qt writes a string: in quotes when it must be, with backslash escapes, and "@@" for a
// leading "@"; any other value beginning with "@" is of another type. Nothing for such a value.
std::optional<std::string> QtString(std::string_view written) {
  if (written.starts_with("@@")) {
    written.remove_prefix(1);
  } else if (written.starts_with('@')) {
    return std::nullopt;
  }
  std::string text;
  bool quoted = false;
  for (std::size_t at = 0; at < written.size(); ++at) {
    const char c = written[at];
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '\\' && at + 1 < written.size()) {
      const char escaped = written[++at];
      text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
    } else {
      text += c;
    }
  }
  return text;
}

// "cmds\3\file" (or with "/"): 3 and "file".
std::optional<std::pair<int, std::string>> ArrayKey(std::string_view key) {
  if (!key.starts_with("cmds\\") && !key.starts_with("cmds/")) return std::nullopt;
  key.remove_prefix(5);
  const std::size_t separator = key.find_first_of("\\/");
  if (separator == std::string_view::npos) return std::nullopt;
  int index = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + separator, index);
  if (error != std::errc() || end != key.data() + separator) return std::nullopt;
  return std::pair{index, std::string(key.substr(separator + 1))};
}

}  // namespace

std::optional<LauncherFileContent> ReadLaunchyRunners(const std::vector<IniValue>& values) {
  std::map<int, RunnerCommand> commands;
  for (const IniValue& value : values) {
    if (value.section != "runner") continue;
    const std::optional<std::pair<int, std::string>> key = ArrayKey(value.key);
    if (!key) continue;
    RunnerCommand& command = commands[key->first];
    std::optional<std::string>* field = key->second == "name"   ? &command.name
                                        : key->second == "file" ? &command.file
                                        : key->second == "args" ? &command.args
                                                                : nullptr;
    if (!field) continue;
    *field = QtString(value.value);
    if (!*field) command.unreadable = key->second;
  }
  if (commands.empty()) return std::nullopt;
  LauncherEntries entries("Launchy's Runner commands");
  for (auto& [index, command] : commands) {
    const std::string name = command.name.value_or("");
    if (!command.unreadable.empty()) {
      entries.skip(name, "its " + command.unreadable + " is not text");
      continue;
    }
    if (!command.file) {
      entries.skip(name, "it has no file");
      continue;
    }
    std::string why;
    std::optional<std::string> args = FromDollarPlaceholders(command.args.value_or(""), why);
    std::optional<std::string> file = FromDollarPlaceholders(*command.file, why);
    if (!args || !file) {
      entries.skip(name, why);
      continue;
    }
    if (*file != *command.file) {
      entries.skip(name, "its file holds $$, which the bar fills only in parameters");
      continue;
    }
    entries.add(name, std::move(*file), std::move(*args));
  }
  return entries.take();
}

}  // namespace vandrel
