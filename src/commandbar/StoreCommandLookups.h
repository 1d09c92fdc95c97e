#pragma once
// The interpreter's lookups on the shortcut store, the path checks, the file system, the environment
// and the clipboard.

#include "commandbar/CommandInterpreter.h"
#include "platform/ports/Clipboard.h"
#include "platform/ports/Drives.h"
#include "platform/ports/Environment.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/KnownFolders.h"
#include "store/ShortcutStore.h"

namespace vandrel {

class StoreCommandLookups : public CommandLookups {
 public:
  struct Machine {
    FileSystem& files;
    Drives& drives;
    KnownFolders& knownFolders;
    Environment& environment;
    Clipboard& clipboard;
  };
  StoreCommandLookups(const store::ShortcutStore& shortcuts, Machine machine)
      : shortcuts_(shortcuts), machine_(machine) {}

  store::ShortcutTarget findPathByCommand(const std::string& word) override;
  bool pathValid(const std::string& path) override;
  bool diskInDrive(char driveLetter) override;
  bool fileOrFolderExists(const std::string& path) override;
  std::string systemFolder() override { return machine_.knownFolders.system(); }
  std::string expandEnvironment(const std::string& text) override;
  ClipboardText clipboardText(std::size_t maxUnits) override { return machine_.clipboard.text(maxUnits); }

 private:
  const store::ShortcutStore& shortcuts_;
  Machine machine_;
};

}  // namespace vandrel
