#include "platform/win32/TemporaryFile.h"

#include <windows.h>

#include <atomic>
#include <utility>

#include "platform/TemporaryName.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {
namespace {

// Different in every call and every process; mixed so that names made close together do not look alike.
std::uint64_t freshUnique() {
  static std::atomic<std::uint64_t> counter{0};
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  std::uint64_t x = (static_cast<std::uint64_t>(GetCurrentProcessId()) << 40) ^
                    static_cast<std::uint64_t>(now.QuadPart) ^ (++counter * 0x9E3779B97F4A7C15ull);
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

bool nameTaken(DWORD error) { return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS; }

DWORD flushCopy(const std::wstring& path) {
  FileHandle copy(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!copy || !FlushFileBuffers(copy.get())) return GetLastError();
  return ERROR_SUCCESS;
}

}  // namespace

std::optional<TemporaryFile> TemporaryFile::makeIn(const std::wstring& folder, const std::wstring& targetName,
                                                   const std::function<DWORD(const std::wstring&)>& make) {
  const std::string name = toUtf8(targetName);
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::wstring path = folder + toUtf16(TemporaryNameFor(name, freshUnique()));
    const DWORD error = make(path);
    if (error == ERROR_SUCCESS) return TemporaryFile(std::move(path));
    SetLastError(error);
    if (!nameTaken(error)) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<TemporaryFile> TemporaryFile::createIn(const std::wstring& folder,
                                                     const std::wstring& targetName) {
  FileHandle handle;
  std::optional<TemporaryFile> file = makeIn(folder, targetName, [&](const std::wstring& path) -> DWORD {
    handle.reset(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    return handle ? ERROR_SUCCESS : GetLastError();
  });
  if (file) file->handle_ = std::move(handle);
  return file;
}

std::optional<TemporaryFile> TemporaryFile::linkOrCopyIn(const std::wstring& folder,
                                                         const std::wstring& targetName,
                                                         const std::wstring& source) {
  return makeIn(folder, targetName, [&](const std::wstring& path) -> DWORD {
    if (CreateHardLinkW(path.c_str(), source.c_str(), nullptr)) return ERROR_SUCCESS;
    const DWORD linkError = GetLastError();
    if (nameTaken(linkError)) return linkError;
    if (!CopyFileW(source.c_str(), path.c_str(), TRUE)) return GetLastError();
    if (const DWORD error = flushCopy(path)) {
      DeleteFileW(path.c_str());
      return error;
    }
    return ERROR_SUCCESS;
  });
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), handle_(std::move(other.handle_)) {}

bool TemporaryFile::moveTo(const std::wstring& target) {
  // A file open in another program (a second copy reading it, an indexer, a virus scanner) cannot be
  // renamed onto and reads as access denied; such a reader lets go within moments, a read-only file never.
  constexpr DWORD kHeldOpenWaitMs = 2000;
  constexpr DWORD kStepMs = 10;
  for (DWORD waited = 0;; waited += kStepMs) {
    if (move(target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
    const bool heldOpen = (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) && !readOnly;
    if (!heldOpen || waited >= kHeldOpenWaitMs) {
      SetLastError(error);
      return false;
    }
    Sleep(kStepMs);
  }
}

bool TemporaryFile::moveToNewName(const std::wstring& target) { return move(target, MOVEFILE_WRITE_THROUGH); }

bool TemporaryFile::move(const std::wstring& target, DWORD flags) {
  if (!MoveFileExW(path_.c_str(), target.c_str(), flags)) return false;
  path_.clear();
  return true;
}

TemporaryFile::~TemporaryFile() {
  handle_.reset();
  if (!path_.empty() && !DeleteFileW(path_.c_str())) traceFailure(L"DeleteFileW", path_, GetLastError());
}

}  // namespace vandrel::win32
