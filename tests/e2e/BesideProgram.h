#pragma once
// For the end-to-end helpers: the files they write beside their own program file.

#include <windows.h>

#include <string>
#include <string_view>

namespace vandrel::e2e {

// The path of `name` in the folder of the running program; empty when that cannot be told.
inline std::wstring BesideProgram(std::wstring_view name) {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return {};
  std::wstring path(self, length);
  path.resize(path.find_last_of(L'\\') + 1);
  return path += name;
}

// Appends `text` to the file at `path`; FILE_APPEND_DATA alone makes every write land at the end, even
// with several writers at once.
inline bool AppendTo(const std::wstring& path, std::string_view text) {
  HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == text.size();
}

}  // namespace vandrel::e2e
