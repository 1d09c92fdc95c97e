#include "settings/DataFolderSetting.h"

#include "platform/Error.h"
#include "settings/RegistryLayout.h"
#include "settings/SettingSource.h"
#include "text/AsciiCase.h"

namespace vandrel {
namespace {

bool isFullPath(const std::string& path) {
  const bool onDrive = path.size() >= 3 && isAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\';
  const bool onShare = path.size() >= 3 && path.starts_with("\\\\") && path[2] != '\\';
  return onDrive || onShare;
}

}  // namespace

std::optional<std::string> ReadDataFolderSetting(Registry& registry) {
  std::string folder;
  ReadSettingIfSet(registry, registry_layout::kDataFolderValue, folder);
  if (folder.empty()) return std::nullopt;
  if (!isFullPath(folder))
    throw Error("The setting " + std::string(registry_layout::kDataFolderValue) + " is not a full path: \"" +
                folder + "\"");
  if (!folder.ends_with('\\')) folder += '\\';
  return folder;
}

}  // namespace vandrel
