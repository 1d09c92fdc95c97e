// Keypirinha's custom commands: [cmd/NAME] sections whose "cmd" is a program and its arguments.
#include <map>

#include "commandbar/Placeholders.h"
#include "session/LauncherFormats.h"
#include "session/LauncherPlaceholders.h"

namespace vandrel {
namespace {

constexpr std::string_view kSectionPrefix = "cmd/";

}  // namespace

std::optional<LauncherFileContent> ReadKeypirinhaCommands(const std::vector<IniValue>& values) {
  // Each section once, in the order it first stands; a later "cmd" in it wins, as a later value does.
  std::vector<std::string> names;
  std::map<std::string, const IniValue*> commands;
  for (const IniValue& value : values) {
    if (!value.section.starts_with(kSectionPrefix)) continue;
    const std::string name = value.section.substr(kSectionPrefix.size());
    if (!commands.contains(name)) {
      names.push_back(name);
      commands[name] = nullptr;
    }
    if (value.key == "cmd") commands[name] = &value;
  }
  if (names.empty()) return std::nullopt;
  LauncherEntries entries("Keypirinha's custom commands");
  for (const std::string& name : names) {
    const IniValue* command = commands[name];
    if (!command || command->value.empty()) {
      entries.skip(name, "it has no cmd");
      continue;
    }
    // The launcher fills its own variables; the bar would not.
    if (command->value.find("${") != std::string::npos) {
      entries.skip(name, "it names a ${variable} of Keypirinha's");
      continue;
    }
    std::string why;
    const std::optional<std::string> filled = FromDoubleBracePlaceholders(command->value, why);
    if (!filled) {
      entries.skip(name, why);
      continue;
    }
    ProgramAndArguments split = SplitProgram(*filled);
    if (HoldsPlaceholder(split.program)) {
      entries.skip(name, "its program holds a placeholder, which the bar fills only in parameters");
      continue;
    }
    entries.add(name, std::move(split.program), std::move(split.arguments));
  }
  return entries.take();
}

}  // namespace vandrel
