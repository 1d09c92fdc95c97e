#include "commandbar/CommandFileImport.h"

#include "store/CommandWord.h"
#include "store/Explode.h"

namespace vandrel {
namespace {

// The group's words that no shortcut has as written, trimmed; empty items are left out.
std::vector<std::string> NewWords(const std::string& commands, const store::ShortcutStore& shortcuts) {
  store::TStrArray items;
  store::Explode(items, ",", commands);
  std::vector<std::string> words;
  for (const std::string& item : items) {
    if (!shortcuts.FindPathByCommand(item).path.empty()) continue;
    const std::string_view word = store::trimCommandWord(item);
    if (!word.empty()) words.emplace_back(word);
  }
  return words;
}

struct GroupsOutcome {
  bool added = false;
  bool pathPassed = false;
};

void ImportGroups(const std::vector<CommandGroup>& groups, const CommandFileImportPorts& ports,
                  GroupsOutcome& outcome) {
  store::ShortcutStore& shortcuts = ports.shortcuts;
  for (const CommandGroup& group : groups) {
    if (!ports.pathValid(group.path)) continue;
    outcome.pathPassed = true;
    const std::vector<std::string> words = NewWords(group.commands, shortcuts);
    if (words.empty()) continue;
    const bool added = shortcuts.ShortcutExists(group.path, group.param)
                           ? shortcuts.AddCommands(group.path, group.param, words)
                           : shortcuts.AddShortcut(group.path, group.param, words);
    outcome.added = outcome.added || added;
  }
}

}  // namespace

std::optional<std::string> ImportCommandFile(const std::string& path, const CommandFileImportPorts& ports,
                                             ImportWindow& window) {
  if (ports.files.fileSize(path).value_or(0) > kMaxCommandFileBytes)
    return "The command file \"" + path + "\" is larger than 16 MB and was not imported.";
  // The limit again: the file may have grown since.
  const std::optional<std::string> bytes = ports.files.readFile(path, kMaxCommandFileBytes);
  if (!bytes) return std::nullopt;
  const std::optional<std::vector<CommandGroup>> groups =
      CommandGroups(CommandFileLines(CommandFileText(*bytes, ports.ansiToUtf8)));
  if (!groups) return std::nullopt;

  GroupsOutcome outcome;
  ports.shortcuts.holdSaves();
  try {
    ImportGroups(*groups, ports, outcome);
  } catch (...) {
    ports.shortcuts.releaseSaves();
    if (outcome.pathPassed) window.reloadLists();
    throw;
  }
  ports.shortcuts.releaseSaves();
  if (outcome.added) window.showNewShortcuts();
  if (outcome.pathPassed) window.reloadLists();
  return std::nullopt;
}

}  // namespace vandrel
