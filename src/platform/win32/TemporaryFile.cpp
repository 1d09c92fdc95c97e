#include "platform/win32/TemporaryFile.h"

#include <windows.h>

#include <utility>

namespace vandrel::win32 {

std::optional<TemporaryFile> TemporaryFile::createIn(const std::wstring& folder) {
  wchar_t path[MAX_PATH];
  if (GetTempFileNameW(folder.c_str(), L"vdl", 0, path) == 0) return std::nullopt;
  return TemporaryFile(path);
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) DeleteFileW(path_.c_str());
}

}  // namespace vandrel::win32
