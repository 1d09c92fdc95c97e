#pragma once
// In-memory files for tests. `failNextWrites` makes the next replaceFile calls fail as a full disk would,
// leaving the stored file whole.

#include <map>
#include <set>
#include <string>

#include "platform/ports/FileSystem.h"

namespace vandrel::fakes {

class MemoryFileSystem : public FileSystem {
 public:
  std::optional<std::string> readFile(const std::string& path) override;
  void replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) override;
  bool fileExists(const std::string& path) override;
  std::optional<std::uint64_t> fileSize(const std::string& path) override;
  bool folderExists(const std::string& path) override;
  void createFolder(const std::string& path) override;
  void copyFileIfAbsent(const std::string& from, const std::string& to) override;

  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  int failNextWrites = 0;
  int writes = 0;
};

}  // namespace vandrel::fakes
