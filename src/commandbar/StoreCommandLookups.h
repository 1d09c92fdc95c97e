#pragma once
// The interpreter's lookups on the shortcut store, the path checks and the file system.

#include "commandbar/CommandInterpreter.h"
#include "platform/ports/Drives.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/KnownFolders.h"
#include "store/ShortcutStore.h"

namespace vandrel {

class StoreCommandLookups : public CommandLookups {
 public:
  StoreCommandLookups(const store::ShortcutStore& shortcuts, FileSystem& files, Drives& drives,
                      KnownFolders& knownFolders)
      : shortcuts_(shortcuts), files_(files), drives_(drives), knownFolders_(knownFolders) {}

  store::ShortcutTarget findPathByCommand(const std::string& word) override;
  bool pathValid(const std::string& path) override;
  bool diskInDrive(char driveLetter) override;
  bool fileOrFolderExists(const std::string& path) override;
  std::string systemFolder() override { return knownFolders_.system(); }

 private:
  const store::ShortcutStore& shortcuts_;
  FileSystem& files_;
  Drives& drives_;
  KnownFolders& knownFolders_;
};

}  // namespace vandrel
