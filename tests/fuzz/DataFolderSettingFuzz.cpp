// Any value of the data-folder setting: it is refused, or it names a folder by its full path, "D:\..." or
// "\\server\share\...", in UTF-8, with no character that a path cannot hold and no device's path, and the
// folder given back is that value with one trailing backslash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Error.h"
#include "settings/DataFolderSetting.h"
#include "text/Utf8Text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string_view> Components(std::string_view path) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = path.find('\\', start);
    parts.push_back(path.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// No control character, none of < > " | ? * and no colon: what no file or folder name holds.
bool CanBeAName(std::string_view part) {
  for (unsigned char c : part)
    if (c < 0x20 || std::string_view("<>\"|?*:").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return true;
}

bool IsFullPathOfAFolder(std::string_view path) {
  if (!vandrel::IsUtf8(path)) return false;
  const std::vector<std::string_view> parts = Components(path);
  std::size_t names = 0;  // where the names of folders begin
  if (path.size() >= 3 && ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z') && path[1] == ':' &&
      path[2] == '\\') {
    names = 1;  // "D:"
  } else if (parts.size() >= 4 && parts[0].empty() && parts[1].empty() && !parts[2].empty() &&
             !parts[3].empty() && parts[2] != "." && parts[2] != "?") {
    names = 2;  // the server's name and the share's count as names
  } else {
    return false;
  }
  for (std::size_t i = names; i < parts.size(); ++i)
    if (!CanBeAName(parts[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string value(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> folder;
  try {
    folder = vandrel::DataFolderOfSetting(value);
  } catch (const vandrel::Error&) {
    Check(!value.empty());
    return 0;
  }
  if (value.empty()) {
    Check(!folder);
    return 0;
  }
  Check(folder && IsFullPathOfAFolder(*folder) && folder->ends_with('\\'));
  Check(*folder == value || *folder == value + "\\");
  return 0;
}
