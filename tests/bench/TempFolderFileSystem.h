#pragma once
// Real files in a fresh temporary folder, for benchmarks that save. replaceFile writes a temporary file
// and renames it over the target, as the Windows side does, but without flushing to the disk, so that
// figures measure the program rather than the disk.

#include <filesystem>

#include "platform/ports/FileSystem.h"

namespace vandrel::bench {

class TempFolderFileSystem : public FileSystem {
 public:
  TempFolderFileSystem();
  ~TempFolderFileSystem() override;
  TempFolderFileSystem(const TempFolderFileSystem&) = delete;
  TempFolderFileSystem& operator=(const TempFolderFileSystem&) = delete;

  // `name` inside the folder.
  std::string pathOf(const std::string& name) const;

  std::optional<std::string> readFile(const std::string& path,
                                      std::uint64_t sizeLimit = kNoSizeLimit) override;
  // The folder's file system has no alternate streams of ours.
  StreamReading readStream(const std::string&, const std::string&, std::uint64_t) override { return {}; }
  void replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) override;
  std::optional<FileIdentity> replaceFileIfUnchanged(const std::string& path, std::string_view bytes,
                                                     bool keepBackup,
                                                     const std::optional<FileIdentity>& expected) override;
  std::optional<FileIdentity> fileIdentity(const std::string& path) override;
  bool fileExists(const std::string& path) override;
  std::optional<std::uint64_t> fileSize(const std::string& path) override;
  bool folderExists(const std::string& path) override;
  std::vector<FolderEntry> listFolder(const std::string& folder) override;
  bool removeFile(const std::string& path) override;
  void createFolder(const std::string& path) override;
  void copyFileIfAbsent(const std::string& from, const std::string& to) override;
  // A second name made with a hard link, which refuses a taken name, as the Windows rename does.
  void putNewFile(const std::string& path, std::string_view bytes) override;
  // Not flushed to the disk, as replaceFile is not.
  void appendToFile(const std::string& path, std::string_view bytes) override;
  bool renameIfAbsent(const std::string& from, const std::string& to) override;
  PathEntry probePath(const std::string& path) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace vandrel::bench
