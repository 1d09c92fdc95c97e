#include "commandbar/StoreCommandLookups.h"

#include "platform/EnvironmentExpansion.h"
#include "store/PathChecks.h"

namespace vandrel {

store::ShortcutTarget StoreCommandLookups::findPathByCommand(const std::string& word) {
  return shortcuts_.FindPathByCommand(word);
}

bool StoreCommandLookups::pathValid(const std::string& path) {
  return store::PathValid(machine_.files, path);
}

bool StoreCommandLookups::diskInDrive(char driveLetter) {
  return store::DiskInDrive(machine_.drives, driveLetter);
}

bool StoreCommandLookups::fileOrFolderExists(const std::string& path) {
  return machine_.files.probePath(path) != PathEntry::Nothing;
}

std::string StoreCommandLookups::expandEnvironment(const std::string& text) {
  return ExpandEnvironmentVariables(text, machine_.environment);
}

}  // namespace vandrel
