#include "platform/win32/Win32Environment.h"

#include <windows.h>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

std::optional<std::string> Win32Environment::variable(const std::string& name) {
  const std::wstring wideName = toUtf16(name);
  std::wstring value(64, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length =
        GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) {
      const DWORD error = GetLastError();
      if (error == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      if (error != ERROR_SUCCESS) {
        traceFailure(L"GetEnvironmentVariableW", error);
        return std::nullopt;
      }
      return std::string();  // set, and empty
    }
    // Too small: the length asked for counts the terminating zero.
    if (length >= value.size()) {
      value.resize(length);
      continue;
    }
    value.resize(length);
    return toUtf8(value);
  }
}

}  // namespace vandrel::win32
