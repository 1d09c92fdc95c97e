#pragma once
// The interpreter's lookups on the shortcut store, the path checks and the file system.

#include "commandbar/CommandInterpreter.h"
#include "platform/ports/Drives.h"
#include "platform/ports/FileSystem.h"
#include "store/ShortcutStore.h"

namespace vandrel {

class StoreCommandLookups : public CommandLookups {
 public:
  StoreCommandLookups(const store::ShortcutStore& shortcuts, FileSystem& files, Drives& drives)
      : shortcuts_(shortcuts), files_(files), drives_(drives) {}

  store::ShortcutTarget findPathByCommand(const std::string& word) override;
  bool pathValid(const std::string& path) override;
  bool diskInDrive(char driveLetter) override;
  bool fileOrFolderExists(const std::string& path) override;

 private:
  const store::ShortcutStore& shortcuts_;
  FileSystem& files_;
  Drives& drives_;
};

}  // namespace vandrel
