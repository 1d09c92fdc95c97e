#pragma once
// Full paths in the "\\?\" form, which the file functions take beyond MAX_PATH characters, so that a
// deep data folder works like any other.

#include <optional>
#include <string>

namespace vandrel::win32 {

// The full path of `path` (relative to the current folder when it is relative) with the "\\?\" or
// "\\?\UNC\" prefix. Nothing when the system cannot make it full; GetLastError() then tells why.
std::optional<std::wstring> extendedLengthPath(const std::string& path);

}  // namespace vandrel::win32
