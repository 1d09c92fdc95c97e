#include "platform/win32/Win32FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/Error.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/TemporaryFile.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

namespace {

[[noreturn]] void fail(const char* action, const std::string& path, const std::string& reason) {
  throw Error(std::string("Cannot ") + action + " file \"" + path + "\". " + reason);
}

[[noreturn]] void failSaving(const std::string& path, DWORD error) {
  fail("create", path, systemMessage(error));
}

// Every call goes through the long form, so that a path beyond MAX_PATH works; a path that cannot be
// made full (an invalid name) is used as given, for the call to fail on.
std::wstring systemPath(const std::string& path) { return extendedLengthPath(path).value_or(toUtf16(path)); }

// The path names nothing: not there, its folder not there, or a file where a folder of the path should be
// (ERROR_DIRECTORY, from some file systems). Every other failure leaves the question open.
bool isAbsence(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY;
}

// Whether the volume that holds `path` may keep named streams; true when that cannot be told.
bool volumeKeepsStreams(const std::string& path) {
  const std::wstring full = systemPath(path);
  std::wstring root(full.size() + 1, L'\0');
  DWORD flags = 0;
  if (!GetVolumePathNameW(full.c_str(), root.data(), static_cast<DWORD>(root.size())) ||
      !GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, &flags, nullptr, 0)) {
    traceFailure(L"GetVolumeInformationW", full, GetLastError());
    return true;
  }
  return (flags & FILE_NAMED_STREAMS) != 0;
}

// A stream's name that the file system refused because it keeps no streams at all (FAT and some shares
// refuse it rather than find no such stream).
bool refusedForWantOfStreams(const std::string& path, DWORD error) {
  return (error == ERROR_INVALID_NAME || error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED) &&
         !volumeKeepsStreams(path);
}

[[noreturn]] void failExamining(const std::string& path, DWORD error) {
  throw Error("Cannot reach \"" + path + "\". " + systemMessage(error));
}

[[noreturn]] void failListing(const std::string& folder, DWORD error) {
  throw Error("Cannot list the folder \"" + folder + "\". " + systemMessage(error));
}

// Nothing when the path names nothing.
std::optional<WIN32_FILE_ATTRIBUTE_DATA> attributesOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (GetFileAttributesExW(systemPath(path).c_str(), GetFileExInfoStandard, &data)) return data;
  const DWORD error = GetLastError();
  if (isAbsence(error)) return std::nullopt;
  failExamining(path, error);
}

bool isFolder(const WIN32_FILE_ATTRIBUTE_DATA& data) {
  return data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
}

// With its trailing backslash, and the name after it.
std::pair<std::wstring, std::wstring> splitFolder(const std::wstring& fullPath) {
  const std::size_t slash = fullPath.rfind(L'\\') + 1;
  return {fullPath.substr(0, slash), fullPath.substr(slash)};
}

// Gives the error code, or 0.
DWORD writeAndFlush(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return GetLastError();
    bytes.remove_prefix(written);
  }
  if (!FlushFileBuffers(file)) return GetLastError();
  return ERROR_SUCCESS;
}

std::optional<FileIdentity> identityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return std::nullopt;
  return FileIdentity{
      info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
      (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
      (std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) | info.ftLastWriteTime.dwLowDateTime};
}

// The new file's last-write time, set once by hand: the system then leaves it as it is when the handle
// closes, so the identity read now is the one the file keeps.
std::optional<FileIdentity> stampedIdentity(HANDLE file) {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  if (!SetFileTime(file, nullptr, nullptr, &now)) traceFailure(L"SetFileTime", GetLastError());
  std::optional<FileIdentity> identity = identityOf(file);
  if (!identity) traceFailure(L"GetFileInformationByHandle", GetLastError());
  return identity;
}

struct WrittenFile {
  TemporaryFile file;
  std::optional<FileIdentity> identity;  // the one it keeps once renamed
};

// `bytes` whole on disk in a temporary file of ours beside `target`, closed, ready for its one rename.
WrittenFile writtenBeside(const std::wstring& target, std::string_view bytes, const std::string& path) {
  const auto [folder, name] = splitFolder(target);
  std::optional<TemporaryFile> file = TemporaryFile::createIn(folder, name);
  if (!file) failSaving(path, GetLastError());
  if (const DWORD error = writeAndFlush(file->handle(), bytes)) failSaving(path, error);
  std::optional<FileIdentity> identity = stampedIdentity(file->handle());
  file->close();
  return {std::move(*file), identity};
}

enum class ReadEnd { Whole, TooLarge, Failed };  // Failed: GetLastError() tells why

// All of an open file into `bytes`, up to `sizeLimit` bytes: a larger one is refused before it is read,
// and so is one that grows past the limit while it is read.
ReadEnd readToEnd(HANDLE file, std::uint64_t sizeLimit, std::string& bytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return ReadEnd::Failed;
  if (static_cast<std::uint64_t>(size.QuadPart) > sizeLimit) return ReadEnd::TooLarge;
  bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  std::string chunk(1 << 16, '\0');
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &read, nullptr))
      return ReadEnd::Failed;
    if (read == 0) return ReadEnd::Whole;
    if (bytes.size() + read > sizeLimit) return ReadEnd::TooLarge;
    bytes.append(chunk, 0, read);
  }
}

// Nothing when there is no file. The handle is closed again before the caller renames anything onto it.
std::optional<FileIdentity> identityAt(const std::string& path, const std::wstring& fullPath) {
  // Reading the attributes only: no share mode of another program's handle stands in the way.
  FileHandle file(CreateFileW(fullPath.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              0, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(fullPath.c_str());
    if (isAbsence(error) ||
        (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)))
      return std::nullopt;
    fail("open", path, systemMessage(error));
  }
  std::optional<FileIdentity> identity = identityOf(file.get());
  if (!identity) fail("read", path, systemMessage(GetLastError()));
  return identity;
}

// Another copy's check and rename under the lock take milliseconds: one held longer than this is not
// let go of soon, and the save is given up (its change kept) rather than keep the bar waiting.
constexpr ULONGLONG kSaveLockWaitMs = 2000;
constexpr DWORD kSaveLockStepMs = 10;

[[noreturn]] void failLocking(const std::wstring& lock, const std::string& path, const std::string& reason) {
  // A lock beside the file is named as the file is, without the long form's prefix.
  const std::string shown = lock.rfind(L"\\\\?\\", 0) == 0 ? path + ".lock" : toUtf8(lock);
  throw Error("Cannot open the lock file \"" + shown + "\" to save \"" + path + "\". " + reason);
}

// Held around the check and the rename, so that two copies of the program saving at the same instant
// take turns, and the later one finds the file changed. The system deletes it when the handle closes,
// also when the process is killed, so we never leave one behind; what else has its name (left by a
// sync program, say) is said at once, naming it. Only another copy holding it is waited for.
FileHandle takeSaveLock(const std::wstring& lock, const std::string& path) {
  const ULONGLONG started = GetTickCount64();
  for (;;) {
    const DWORD attributes = GetFileAttributesW(lock.c_str());
    const bool named = attributes != INVALID_FILE_ATTRIBUTES;
    if (named && (attributes & FILE_ATTRIBUTE_DIRECTORY)) failLocking(lock, path, "A folder has that name");
    // Windows refuses to open it for writing; said here, so that no file system opens it, and deletes
    // it on close.
    if (named && (attributes & FILE_ATTRIBUTE_READONLY)) failLocking(lock, path, "The file is read-only");
    FileHandle held(CreateFileW(lock.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                nullptr));
    if (held) return held;
    const DWORD error = GetLastError();
    // Held by another copy, or being let go of: a lock whose deletion waits for a handle to close reads
    // as access denied, and its name as nothing.
    const bool heldElsewhere = error == ERROR_SHARING_VIOLATION || (error == ERROR_ACCESS_DENIED && !named);
    if (!heldElsewhere || GetTickCount64() - started >= kSaveLockWaitMs)
      failLocking(lock, path, systemMessage(error));
    Sleep(kSaveLockStepMs);
  }
}

// Order of the steps: the new bytes are whole on disk before anything is renamed; the replaced version
// gets its second name before it loses its first; and the one rename that puts the new file in place is
// the only step that changes what `path` holds. A kill at any instant leaves `path` old or new, and at
// worst a temporary file of ours, which the next start clears away. With `expected`, the file in place
// is compared with it under the save lock, right before the rename.
std::optional<FileIdentity> replace(const std::string& path, std::string_view bytes, bool keepBackup,
                                    const std::optional<FileIdentity>* expected,
                                    const std::function<std::wstring(const std::wstring&)>& lockPathFor) {
  const std::optional<std::wstring> target = extendedLengthPath(path);
  if (!target) failSaving(path, GetLastError());
  const DWORD targetAttributes = GetFileAttributesW(target->c_str());
  const bool existed = targetAttributes != INVALID_FILE_ATTRIBUTES;
  // A file that cannot be seen may still be there: replaced unseen, it would lose its backup.
  if (const DWORD error = GetLastError(); !existed && !isAbsence(error)) failSaving(path, error);
  if (existed && (targetAttributes & FILE_ATTRIBUTE_DIRECTORY))
    fail("create", path, "A folder has that name");
  // Windows refuses to rename onto a read-only file; said here, so that no file system lets it through.
  if (existed && (targetAttributes & FILE_ATTRIBUTE_READONLY)) failSaving(path, ERROR_ACCESS_DENIED);
  const auto [folder, name] = splitFolder(*target);

  WrittenFile replacement = writtenBeside(*target, bytes, path);
  FileHandle lock;
  if (expected) {
    lock = takeSaveLock(lockPathFor(*target), path);
    if (identityAt(path, *target) != *expected) return std::nullopt;
  }
  const bool replacing = GetFileAttributesW(target->c_str()) != INVALID_FILE_ATTRIBUTES;
  const bool backingUp = keepBackup && replacing;
  std::optional<TemporaryFile> backup =
      backingUp ? TemporaryFile::linkOrCopyIn(folder, name + L".bak", *target) : std::nullopt;
  if (backingUp && !backup) failSaving(path, GetLastError());
  if (!replacement.file.moveTo(*target)) failSaving(path, GetLastError());
  // The save itself is done: a backup that cannot take its name (a read-only .bak) is traced, not raised.
  if (backup && !backup->moveTo(*target + L".bak"))
    traceFailure(L"keeping the replaced version", *target + L".bak", GetLastError());
  return replacement.identity.value_or(FileIdentity{});
}

// Another copy's append holds the file for a moment: one held longer is not waited for.
constexpr ULONGLONG kAppendWaitMs = 500;

// Open for one writer at a time, so that a write that fails can be cut back without cutting another's.
FileHandle openForAppending(const std::string& path) {
  const std::wstring name = systemPath(path);
  const ULONGLONG started = GetTickCount64();
  for (;;) {
    FileHandle file(CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) return file;
    const DWORD error = GetLastError();
    if (error != ERROR_SHARING_VIOLATION || GetTickCount64() - started >= kAppendWaitMs)
      fail("open", path, systemMessage(error));
    Sleep(kSaveLockStepMs);
  }
}

}  // namespace

std::optional<std::string> Win32FileSystem::readFile(const std::string& path, std::uint64_t sizeLimit) {
  FileHandle file(CreateFileW(systemPath(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    if (isAbsence(error)) return std::nullopt;
    fail("open", path, systemMessage(error));
  }
  std::string bytes;
  switch (readToEnd(file.get(), sizeLimit, bytes)) {
    case ReadEnd::Whole:
      return bytes;
    case ReadEnd::TooLarge:
      fail("open", path, FileTooLargeReason(sizeLimit));
    case ReadEnd::Failed:
      break;
  }
  fail("read", path, systemMessage(GetLastError()));
}

StreamReading Win32FileSystem::readStream(const std::string& path, const std::string& stream,
                                          std::uint64_t sizeLimit) {
  using Outcome = StreamReading::Outcome;
  const std::wstring name = systemPath(path) + L":" + toUtf16(stream);
  FileHandle file(CreateFileW(name.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || refusedForWantOfStreams(path, error)) return {Outcome::Absent, {}};
    traceFailure(L"CreateFileW", name, error);
    return {Outcome::Unreadable, {}};
  }
  StreamReading reading{Outcome::Read, {}};
  switch (readToEnd(file.get(), sizeLimit, reading.bytes)) {
    case ReadEnd::Whole:
      return reading;
    case ReadEnd::TooLarge:
      return {Outcome::TooLarge, {}};
    case ReadEnd::Failed:
      break;
  }
  traceFailure(L"ReadFile", name, GetLastError());
  return {Outcome::Unreadable, {}};
}

void Win32FileSystem::replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) {
  replace(path, bytes, keepBackup, nullptr, {});
}

std::optional<FileIdentity> Win32FileSystem::replaceFileIfUnchanged(
    const std::string& path, std::string_view bytes, bool keepBackup,
    const std::optional<FileIdentity>& expected) {
  return replace(path, bytes, keepBackup, &expected,
                 [this](const std::wstring& target) { return lockPathFor(target); });
}

std::wstring Win32FileSystem::lockPathFor(const std::wstring& target) const {
  if (lockFolder_.empty()) return target + L".lock";
  // Made at the first save; a folder that cannot be made fails the lock's opening, which says so.
  const std::wstring parent =
      lockFolder_.substr(0, lockFolder_.find_last_of(L'\\', lockFolder_.size() - 2) + 1);
  for (const std::wstring& folder : {parent, lockFolder_})
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      traceFailure(L"CreateDirectoryW", folder, GetLastError());
  // Folded as the system compares names, so that one file named in two cases has one lock.
  std::wstring folded = target;
  CharLowerBuffW(folded.data(), static_cast<DWORD>(folded.size()));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const wchar_t unit : folded) hash = (hash ^ static_cast<std::uint16_t>(unit)) * 1099511628211ull;
  wchar_t digits[17];
  std::swprintf(digits, 17, L"%016llx", static_cast<unsigned long long>(hash));
  return lockFolder_ + splitFolder(folded).second + L"." + digits + L".lock";
}

std::optional<FileIdentity> Win32FileSystem::fileIdentity(const std::string& path) {
  return identityAt(path, systemPath(path));
}

bool Win32FileSystem::fileExists(const std::string& path) {
  const std::optional<WIN32_FILE_ATTRIBUTE_DATA> data = attributesOf(path);
  return data && !isFolder(*data);
}

std::optional<std::uint64_t> Win32FileSystem::fileSize(const std::string& path) {
  const std::optional<WIN32_FILE_ATTRIBUTE_DATA> data = attributesOf(path);
  if (!data || isFolder(*data)) return std::nullopt;
  return (std::uint64_t{data->nFileSizeHigh} << 32) | data->nFileSizeLow;
}

bool Win32FileSystem::folderExists(const std::string& path) {
  const std::optional<WIN32_FILE_ATTRIBUTE_DATA> data = attributesOf(path);
  return data && isFolder(*data);
}

std::vector<FolderEntry> Win32FileSystem::listFolder(const std::string& folder) {
  std::wstring pattern = systemPath(folder);
  if (!pattern.empty() && pattern.back() != L'\\') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found;
  const FindHandle search(
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0));
  if (!search) {
    // No such folder, or a drive's root that holds nothing (not even "." and "..").
    const DWORD error = GetLastError();
    if (isAbsence(error)) return {};
    failListing(folder, error);
  }
  std::vector<FolderEntry> entries;
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const ULARGE_INTEGER written{{found.ftLastWriteTime.dwLowDateTime, found.ftLastWriteTime.dwHighDateTime}};
    entries.push_back(
        {toUtf8(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, written.QuadPart});
  } while (FindNextFileW(search.get(), &found));
  // Cut short, it might leave out the one copy that matters.
  if (const DWORD error = GetLastError(); error != ERROR_NO_MORE_FILES) failListing(folder, error);
  return entries;
}

bool Win32FileSystem::removeFile(const std::string& path) {
  const std::wstring file = systemPath(path);
  if (DeleteFileW(file.c_str())) return true;
  traceFailure(L"DeleteFileW", file, GetLastError());
  return false;
}

void Win32FileSystem::createFolder(const std::string& path) {
  const std::wstring folder = systemPath(path);
  if (!CreateDirectoryW(folder.c_str(), nullptr)) traceFailure(L"CreateDirectoryW", folder, GetLastError());
}

void Win32FileSystem::copyFileIfAbsent(const std::string& from, const std::string& to) {
  const std::wstring source = systemPath(from);
  if (CopyFileW(source.c_str(), systemPath(to).c_str(), TRUE)) return;
  // A copy already there is what "if absent" leaves alone, no failure.
  if (const DWORD error = GetLastError(); error != ERROR_FILE_EXISTS)
    traceFailure(L"CopyFileW", source, error);
}

void Win32FileSystem::putNewFile(const std::string& path, std::string_view bytes) {
  const std::optional<std::wstring> target = extendedLengthPath(path);
  if (!target) failSaving(path, GetLastError());
  TemporaryFile file = writtenBeside(*target, bytes, path).file;
  if (!file.moveToNewName(*target)) failSaving(path, GetLastError());
}

void Win32FileSystem::appendToFile(const std::string& path, std::string_view bytes) {
  const FileHandle file = openForAppending(path);
  LARGE_INTEGER end{};
  if (!GetFileSizeEx(file.get(), &end) || !SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN))
    fail("write", path, systemMessage(GetLastError()));
  if (const DWORD error = writeAndFlush(file.get(), bytes)) {
    // What went in of them goes again: the file ends where it ended.
    if (!SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get()))
      traceFailure(L"SetEndOfFile", GetLastError());
    fail("write", path, systemMessage(error));
  }
}

bool Win32FileSystem::renameIfAbsent(const std::string& from, const std::string& to) {
  if (MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(), MOVEFILE_WRITE_THROUGH)) return true;
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
  fail("rename", from, systemMessage(error));
}

PathEntry Win32FileSystem::probePath(const std::string& path) {
  const std::wstring name = systemPath(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES)
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? PathEntry::Folder : PathEntry::File;
  if (const DWORD error = GetLastError(); !isAbsence(error)) traceFailure(L"GetFileAttributesW", name, error);
  return PathEntry::Nothing;
}

}  // namespace vandrel::win32
