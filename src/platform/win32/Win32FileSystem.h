#pragma once
// The file system through the W functions and long paths, so that any path the user has works.

#include <string>

#include "platform/ports/FileSystem.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

class Win32FileSystem : public FileSystem {
 public:
  // `lockFolder` (with its trailing backslash): where the save locks are taken, one for each file saved;
  // empty: beside the file.
  explicit Win32FileSystem(std::string lockFolder = {}) : lockFolder_(toUtf16(lockFolder)) {}

  std::optional<std::string> readFile(const std::string& path,
                                      std::uint64_t sizeLimit = kNoSizeLimit) override;
  // A stream that cannot be opened reads as absent only when the system says it is not there, or refuses
  // its name on a volume that keeps no named streams at all (FAT, some shares).
  StreamReading readStream(const std::string& path, const std::string& stream,
                           std::uint64_t sizeLimit) override;
  // MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH; the backup is a hard link to (or
  // a copy of) the replaced file, made before the rename and renamed onto the .bak after it.
  void replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) override;
  // The check and the rename are made while holding the file's save lock (no sharing, deleted on close):
  // two copies of the program take turns there. The new file's identity comes from its own handle.
  std::optional<FileIdentity> replaceFileIfUnchanged(const std::string& path, std::string_view bytes,
                                                     bool keepBackup,
                                                     const std::optional<FileIdentity>& expected) override;
  // GetFileInformationByHandle: volume serial number, file index, size and last-write time.
  std::optional<FileIdentity> fileIdentity(const std::string& path) override;
  bool fileExists(const std::string& path) override;
  std::optional<std::uint64_t> fileSize(const std::string& path) override;
  bool folderExists(const std::string& path) override;
  std::vector<FolderEntry> listFolder(const std::string& folder) override;
  bool removeFile(const std::string& path) override;
  void createFolder(const std::string& path) override;
  void copyFileIfAbsent(const std::string& from, const std::string& to) override;
  // MoveFileExW without MOVEFILE_REPLACE_EXISTING.
  void putNewFile(const std::string& path, std::string_view bytes) override;
  // Open without sharing for writing, one copy of the program's append waiting for another's; a write
  // that fails is cut back with SetEndOfFile.
  void appendToFile(const std::string& path, std::string_view bytes) override;
  bool renameIfAbsent(const std::string& from, const std::string& to) override;
  PathEntry probePath(const std::string& path) override;

  // The save lock of the file at `target` (its long form, as extendedLengthPath gives it): in the lock
  // folder (made when missing), named after the file and its whole path ignoring case, so that the
  // copies saving one file share it; beside the file without a lock folder.
  std::wstring lockPathFor(const std::wstring& target) const;

 private:
  std::wstring lockFolder_;
};

}  // namespace vandrel::win32
