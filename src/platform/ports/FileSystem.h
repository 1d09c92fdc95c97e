#pragma once
// What the program asks of the file system. Paths are UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The whole file, or nothing when it does not exist. Throws vandrel::Error when it exists but cannot
  // be read.
  virtual std::optional<std::string> readFile(const std::string& path) = 0;
  // Puts `bytes` at `path` crash-safely: written to a temporary file in the same folder, flushed, then
  // moved into place in one step. When `keepBackup` and a file was replaced, the replaced version is kept
  // as path + ".bak". Throws vandrel::Error on failure, and the old file is then left whole.
  virtual void replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) = 0;
  virtual bool fileExists(const std::string& path) = 0;
  // The size in bytes of an existing file; nothing for a folder or a missing file.
  virtual std::optional<std::uint64_t> fileSize(const std::string& path) = 0;
  virtual bool folderExists(const std::string& path) = 0;
  // Creates one folder level; failure is not reported (the caller goes on without it).
  virtual void createFolder(const std::string& path) = 0;
  // Copies `from` to `to` unless `to` already exists; failure (a missing `from`) is not reported.
  virtual void copyFileIfAbsent(const std::string& from, const std::string& to) = 0;
};

}  // namespace vandrel
