#include "platform/win32/LongPath.h"

#include <windows.h>

#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

std::optional<std::wstring> extendedLengthPath(const std::string& path) {
  const std::wstring given = toUtf16(path);
  if (given.rfind(L"\\\\?\\", 0) == 0) return given;
  DWORD length = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (length == 0) return std::nullopt;
  std::wstring full(length, L'\0');
  length = GetFullPathNameW(given.c_str(), length, full.data(), nullptr);
  if (length == 0) return std::nullopt;
  full.resize(length);
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace vandrel::win32
