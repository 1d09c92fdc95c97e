#include "platform/win32/Win32FileSystem.h"

#include <windows.h>

#include <algorithm>

#include "platform/Error.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/TemporaryFile.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

namespace {

[[noreturn]] void fail(const char* action, const std::string& path, DWORD error) {
  throw Error(std::string("Cannot ") + action + " file \"" + path + "\". " + systemMessage(error));
}

[[noreturn]] void failSaving(const std::string& path, DWORD error) { fail("create", path, error); }

DWORD attributesOf(const std::string& path) { return GetFileAttributesW(toUtf16(path).c_str()); }

// The temporary file goes into the target's own folder, which a relative path would not name.
std::wstring fullPathOf(const std::string& path) {
  const std::wstring given = toUtf16(path);
  DWORD length = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  std::wstring full(length, L'\0');
  if (length != 0) length = GetFullPathNameW(given.c_str(), length, full.data(), nullptr);
  if (length == 0) failSaving(path, GetLastError());
  full.resize(length);
  return full;
}

// With its trailing backslash: "C:" alone would mean the current folder of drive C.
std::wstring folderOf(const std::wstring& fullPath) { return fullPath.substr(0, fullPath.rfind(L'\\') + 1); }

// Writes and flushes, then closes, so that the file can be moved. Gives the error code, or 0.
DWORD writeThrough(const std::wstring& path, std::string_view bytes) {
  FileHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return GetLastError();
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), chunk, &written, nullptr)) return GetLastError();
    bytes.remove_prefix(written);
  }
  if (!FlushFileBuffers(file.get())) return GetLastError();
  return ERROR_SUCCESS;
}

}  // namespace

std::optional<std::string> Win32FileSystem::readFile(const std::string& path) {
  FileHandle file(CreateFileW(toUtf16(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
    fail("open", path, error);
  }
  std::string bytes;
  std::string chunk(1 << 16, '\0');
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file.get(), chunk.data(), static_cast<DWORD>(chunk.size()), &read, nullptr)) {
      fail("read", path, GetLastError());
    }
    if (read == 0) return bytes;
    bytes.append(chunk, 0, read);
  }
}

void Win32FileSystem::replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) {
  const std::wstring target = fullPathOf(path);
  const std::wstring folder = folderOf(target);
  std::optional<TemporaryFile> replacement = TemporaryFile::createIn(folder);
  if (!replacement) failSaving(path, GetLastError());
  if (const DWORD error = writeThrough(replacement->path(), bytes)) failSaving(path, error);

  if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (!MoveFileExW(replacement->path().c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      failSaving(path, GetLastError());
    }
    replacement->movedAway();
    return;
  }

  // Without a backup name, a replace that fails half-way may leave the old version under a name nobody
  // knows; so when no .bak is wanted, a scratch file takes the backup's place and is deleted afterwards.
  std::optional<TemporaryFile> scratchBackup = keepBackup ? std::nullopt : TemporaryFile::createIn(folder);
  if (!keepBackup && !scratchBackup) failSaving(path, GetLastError());
  const std::wstring backup = keepBackup ? target + L".bak" : scratchBackup->path();
  if (!ReplaceFileW(target.c_str(), replacement->path().c_str(), backup.c_str(),
                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    const DWORD error = GetLastError();
    // The old version already went to the backup name, the new one could not take its place: put it back.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
      MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    }
    failSaving(path, error);
  }
  replacement->movedAway();
}

bool Win32FileSystem::fileExists(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::uint64_t> Win32FileSystem::fileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(toUtf16(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  return (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

bool Win32FileSystem::folderExists(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void Win32FileSystem::createFolder(const std::string& path) { CreateDirectoryW(toUtf16(path).c_str(), nullptr); }

void Win32FileSystem::copyFileIfAbsent(const std::string& from, const std::string& to) {
  CopyFileW(toUtf16(from).c_str(), toUtf16(to).c_str(), TRUE);
}

}  // namespace vandrel::win32
