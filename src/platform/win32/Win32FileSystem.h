#pragma once
// The file system through the W functions, so that any path the user has works.

#include "platform/ports/FileSystem.h"

namespace vandrel::win32 {

class Win32FileSystem : public FileSystem {
 public:
  std::optional<std::string> readFile(const std::string& path) override;
  // ReplaceFileW for an existing file, so the new version keeps its attributes and security; the replaced
  // version always passes through a backup name, which is what lets a failed replace put it back.
  void replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) override;
  bool fileExists(const std::string& path) override;
  std::optional<std::uint64_t> fileSize(const std::string& path) override;
  bool folderExists(const std::string& path) override;
  void createFolder(const std::string& path) override;
  void copyFileIfAbsent(const std::string& from, const std::string& to) override;
};

}  // namespace vandrel::win32
