#include "platform/LocalFolder.h"

namespace vandrel {

std::string VandrelFolderIn(const std::string& appDataFolder) {
  return appDataFolder.empty() ? "" : appDataFolder + "\\Vandrel1.0\\";
}

std::string LocalFolderOf(KnownFolders& folders) { return VandrelFolderIn(folders.localAppData()); }

std::string SaveLockFolderOf(KnownFolders& folders) {
  const std::string local = LocalFolderOf(folders);
  return local.empty() ? "" : local + "locks\\";
}

}  // namespace vandrel
