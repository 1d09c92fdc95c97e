#include "settings/DataFolderSetting.h"

#include <algorithm>
#include <string_view>

#include "platform/Error.h"
#include "settings/RegistryLayout.h"
#include "settings/SettingSource.h"
#include "text/AsciiCase.h"
#include "text/Utf8Text.h"

namespace vandrel {
namespace {

// A control character, or one of < > " | ? * : that no file or folder name holds: a path with one is a
// mistake, or a device's or a stream's, never a folder to keep files in.
bool HeldByNoName(char c) {
  return static_cast<unsigned char>(c) < 0x20 ||
         std::string_view("<>\"|?*:").find(c) != std::string_view::npos;
}

// "D:\..." or "\\server\share\...": the server and the share named ("\\?\" and "\\.\" are the system's
// ways to a device, not a share).
bool IsFullPathOfAFolder(std::string_view path) {
  if (!IsUtf8(path)) return false;
  std::string_view names;
  if (path.size() >= 3 && isAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\') {
    names = path.substr(3);
  } else if (path.starts_with("\\\\")) {
    names = path.substr(2);
    const std::size_t serverEnd = names.find('\\');
    if (serverEnd == std::string_view::npos) return false;
    const std::string_view server = names.substr(0, serverEnd);
    const std::string_view share =
        names.substr(serverEnd + 1, names.find('\\', serverEnd + 1) - serverEnd - 1);
    if (server.empty() || server == "." || share.empty()) return false;
  } else {
    return false;
  }
  return std::none_of(names.begin(), names.end(), HeldByNoName);
}

}  // namespace

std::optional<std::string> ReadDataFolderSetting(Registry& registry) {
  std::string folder;
  ReadSettingIfSet(registry, registry_layout::kDataFolderValue, folder);
  return DataFolderOfSetting(std::move(folder));
}

std::optional<std::string> DataFolderOfSetting(std::string folder) {
  if (folder.empty()) return std::nullopt;
  if (!IsFullPathOfAFolder(folder))
    throw Error("The setting " + std::string(registry_layout::kDataFolderValue) + " is not a full path: \"" +
                folder + "\"");
  if (!folder.ends_with('\\')) folder += '\\';
  return folder;
}

}  // namespace vandrel
