#include "platform/win32/ProgramFile.h"

#include <windows.h>

#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

std::string ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that filled the buffer may have been cut short: try again with more room.
    if (length < path.size()) return toUtf8(std::wstring_view(path.data(), length));
    path.resize(path.size() * 2);
  }
}

}  // namespace vandrel::win32
