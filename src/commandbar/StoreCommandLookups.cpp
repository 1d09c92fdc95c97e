#include "commandbar/StoreCommandLookups.h"

#include "store/PathChecks.h"

namespace vandrel {

store::ShortcutTarget StoreCommandLookups::findPathByCommand(const std::string& word) {
  return shortcuts_.FindPathByCommand(word);
}

bool StoreCommandLookups::pathValid(const std::string& path) { return store::PathValid(files_, path); }

bool StoreCommandLookups::diskInDrive(char driveLetter) { return store::DiskInDrive(drives_, driveLetter); }

bool StoreCommandLookups::fileOrFolderExists(const std::string& path) {
  return files_.probePath(path) != PathEntry::Nothing;
}

}  // namespace vandrel
