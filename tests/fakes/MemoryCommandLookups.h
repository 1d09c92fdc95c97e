#pragma once
// The interpreter's lookups for tests: the shortcuts, the paths the check accepts, what exists, which
// drives hold a medium, the environment's variables and the clipboard are whatever the test puts in the
// fields; nothing at all by default.

#include <map>
#include <set>
#include <string>

#include "commandbar/CommandInterpreter.h"
#include "fakes/MemoryClipboard.h"
#include "fakes/MemoryEnvironment.h"
#include "platform/EnvironmentExpansion.h"

namespace vandrel::fakes {

class MemoryCommandLookups : public CommandLookups {
 public:
  store::ShortcutTarget findPathByCommand(const std::string& word) override {
    auto it = shortcuts.find(word);
    return it == shortcuts.end() ? store::ShortcutTarget{} : it->second;
  }
  bool pathValid(const std::string& path) override { return validPaths.count(path) != 0; }
  bool diskInDrive(char letter) override { return drivesWithMedium.count(letter) != 0; }
  bool fileOrFolderExists(const std::string& path) override { return existing.count(path) != 0; }
  std::string systemFolder() override { return "C:\\windows\\system32"; }
  std::string expandEnvironment(const std::string& text) override {
    return ExpandEnvironmentVariables(text, environment);
  }
  ClipboardText clipboardText(std::size_t maxUnits) override { return clipboard.text(maxUnits); }

  std::map<std::string, store::ShortcutTarget> shortcuts;
  std::set<std::string> validPaths;
  std::set<std::string> existing;
  std::set<char> drivesWithMedium;
  MemoryEnvironment environment;
  MemoryClipboard clipboard;
};

}  // namespace vandrel::fakes
