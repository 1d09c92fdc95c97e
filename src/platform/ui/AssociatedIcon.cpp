#include "platform/ui/AssociatedIcon.h"

#include <shellapi.h>

#include <algorithm>

#include "platform/win32/Utf16.h"

namespace vandrel::ui {

namespace {

// The shell's own icon of a file, folder or drive, for paths of any length and for folders, which
// ExtractAssociatedIcon does not serve everywhere.
UniqueIcon ShellIcon(const std::wstring& path) {
  SHFILEINFOW info{};
  if (!SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_LARGEICON)) return {};
  return UniqueIcon(info.hIcon);
}

}  // namespace

UniqueIcon AssociatedIcon(const std::string& path) {
  std::wstring wide = win32::toUtf16(path);
  if (wide.size() >= MAX_PATH) return ShellIcon(wide);  // ExtractAssociatedIcon cannot take it
  // The call may write the path of the file that supplied the icon into its buffer, so it gets a copy
  // of MAX_PATH characters and the caller's path stays as it is.
  wchar_t buffer[MAX_PATH] = {};
  std::copy(wide.begin(), wide.end(), buffer);
  WORD index = 0;
  UniqueIcon icon(ExtractAssociatedIconW(GetModuleHandleW(nullptr), buffer, &index));
  return icon ? std::move(icon) : ShellIcon(wide);
}

}  // namespace vandrel::ui
