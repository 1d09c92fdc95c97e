#include "platform/ui/AssociatedIcon.h"

#include <shellapi.h>

#include <algorithm>

#include "platform/win32/Utf16.h"

namespace vandrel::ui {

UniqueIcon AssociatedIcon(const std::string& path) {
  // The call may write the path of the file that supplied the icon into its buffer, so it gets a copy
  // of MAX_PATH characters and the caller's path stays as it is.
  std::wstring wide = win32::toUtf16(path);
  if (wide.size() >= MAX_PATH) return {};  // the call cannot take it; cut short, it would name another file
  wchar_t buffer[MAX_PATH] = {};
  std::copy(wide.begin(), wide.end(), buffer);
  WORD index = 0;
  return UniqueIcon(ExtractAssociatedIconW(GetModuleHandleW(nullptr), buffer, &index));
}

}  // namespace vandrel::ui
