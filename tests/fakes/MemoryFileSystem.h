#pragma once
// In-memory files for tests. `failNextWrites` makes the next replaceFile, putNewFile and appendToFile
// calls fail as a full disk would, leaving the stored file whole. A path in `unreachable` cannot be examined:
// its queries and reads raise the reason given there, and probePath finds nothing; a folder in `unlistable`
// is there, but listing it raises the reason given. Each replaceFile puts a
// new file in place (a new file id); writeByHand changes a file in place, as an editor does, so that only
// its size and last-write time tell. A network path's examination waits `networkProbeDelay` and, while
// `networkGate` is set, at that gate until the test opens it. Paths are compared exactly; a folder lists the
// files and folders whose path is the folder's, with its trailing backslash, and a name. Its calls may come
// from two threads at once; its fields are for a test to set while no other thread calls it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "fakes/Gate.h"
#include "platform/ports/FileSystem.h"

namespace vandrel::fakes {

// A count kept from any thread, copied as its value so that what holds it stays assignable.
struct ThreadSafeCount {
  ThreadSafeCount() = default;
  ThreadSafeCount(const ThreadSafeCount& other) : value(other.value.load()) {}
  ThreadSafeCount& operator=(const ThreadSafeCount& other) {
    value = other.value.load();
    return *this;
  }
  std::atomic<int> value{0};
};

class MemoryFileSystem : public FileSystem {
 public:
  std::optional<std::string> readFile(const std::string& path,
                                      std::uint64_t sizeLimit = kNoSizeLimit) override;
  StreamReading readStream(const std::string& path, const std::string& stream,
                           std::uint64_t sizeLimit) override;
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
  void putNewFile(const std::string& path, std::string_view bytes) override;
  // Whole or not at all: one that `failNextWrites` fails leaves the file as it was.
  void appendToFile(const std::string& path, std::string_view bytes) override;
  bool renameIfAbsent(const std::string& from, const std::string& to) override;
  PathEntry probePath(const std::string& path) override;

  // Another program writing `bytes` into the file at `path`, which keeps its file id.
  void writeByHand(const std::string& path, std::string bytes);

  std::map<std::string, std::string> files;
  // Alternate data streams, by path + ":" + stream name; one named so in `unreachable`, or of a file
  // there, cannot be read.
  std::map<std::string, std::string> streams;
  // Last-write times; every write and writeByHand moves the clock on. A file put into `files` by hand is
  // at 0.
  std::map<std::string, std::uint64_t> writeTimes;
  // File ids; a file put into `files` by hand has 0.
  std::map<std::string, std::uint64_t> fileIds;
  std::set<std::string> folders;
  std::map<std::string, std::string> unreachable;  // path, the system's reason
  std::map<std::string, std::string> unlistable;   // folder, the system's reason
  // How long a probe of a network path (beginning with two slashes or backslashes) waits, as one of an
  // unreachable host does before it fails.
  std::chrono::milliseconds networkProbeDelay{0};
  // Shared, so that the test can open it when the files are gone.
  std::shared_ptr<Gate> networkGate;
  // Network paths examined so far, from any thread.
  mutable ThreadSafeCount networkExaminations;
  int failNextWrites = 0;
  int writes = 0;  // files written and renamed
  int reads = 0;   // files read whole

 private:
  void examine(const std::string& path) const;
  void waitIfOnTheNetwork(const std::string& path) const;
  void write(const std::string& path, std::string_view bytes);

  // Held by every call, but not while a network probe waits. A copy of the files has a lock of its own.
  struct Lock : std::recursive_mutex {
    Lock() = default;
    Lock(const Lock&) {}
    Lock& operator=(const Lock&) { return *this; }
  };
  mutable Lock mutex_;
  std::uint64_t clock_ = 0;
  std::uint64_t lastFileId_ = 0;
};

}  // namespace vandrel::fakes
