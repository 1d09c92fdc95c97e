#pragma once
// What the program asks of the file system. Paths are UTF-8. Only a path that is not there reads as
// absent: a query that cannot be answered (an invalid name, a share that does not answer, access refused
// on the way) raises vandrel::Error with the system's reason, so that no file is written over unseen.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

struct FolderEntry {
  std::string name;
  bool isFolder = false;
  // In the system's units (100 ns on Windows): only compared with each other.
  std::uint64_t lastWriteTime = 0;
};

// What a path names, as probePath tells it.
enum class PathEntry { Nothing, File, Folder };

// Which file a path names, and which version of it: another file put in its place (a rename) changes the
// file id, a write in place the size or the last-write time.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t fileId = 0;
  std::uint64_t size = 0;
  std::uint64_t lastWriteTime = 0;  // in the system's units
  bool operator==(const FileIdentity&) const = default;
};

constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// What reading an alternate data stream found.
struct StreamReading {
  enum class Outcome {
    Read,        // `bytes` holds it
    Absent,      // the file has no such stream, or lies on a file system that keeps none
    TooLarge,    // above the limit asked for, left unread
    Unreadable,  // there may be one, but it could not be read
  };
  Outcome outcome = Outcome::Absent;
  std::string bytes;
  bool operator==(const StreamReading&) const = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The whole file, or nothing when it does not exist. Throws vandrel::Error when it cannot be read, or
  // holds more than `sizeLimit` bytes (refused before it is read, with FileTooLargeReason).
  virtual std::optional<std::string> readFile(const std::string& path,
                                              std::uint64_t sizeLimit = kNoSizeLimit) = 0;
  // The alternate data stream `stream` of the file at `path`, if it holds at most `sizeLimit` bytes. Only
  // a stream that is not there reads as absent; any other failure (access refused, a share that does not
  // answer, a name the system refuses) reads as unreadable, the reason traced. Safe to call from any
  // thread.
  virtual StreamReading readStream(const std::string& path, const std::string& stream,
                                   std::uint64_t sizeLimit) = 0;
  // Puts `bytes` at `path` crash-safely: written to a temporary file in the same folder and flushed, then
  // moved into place in one rename, so that at every instant `path` holds the old bytes or the new. When
  // `keepBackup` and a file was replaced, the replaced version is kept as path + ".bak". Throws
  // vandrel::Error on failure (also when a folder has that name), and the old file is then left whole.
  virtual void replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) = 0;
  // replaceFile, but only while `path` is still the file `expected` names (nothing: while there is no
  // file there), checked right before the rename. Gives the identity of the file now at `path`; nothing
  // when `path` had changed, and then nothing was written.
  virtual std::optional<FileIdentity> replaceFileIfUnchanged(const std::string& path, std::string_view bytes,
                                                             bool keepBackup,
                                                             const std::optional<FileIdentity>& expected) = 0;
  // Nothing when there is no file at `path`. Throws vandrel::Error when there is one that cannot be asked.
  virtual std::optional<FileIdentity> fileIdentity(const std::string& path) = 0;
  // These three throw vandrel::Error when the path cannot be examined.
  virtual bool fileExists(const std::string& path) = 0;
  // The size in bytes of an existing file; nothing for a folder or a missing file.
  virtual std::optional<std::uint64_t> fileSize(const std::string& path) = 0;
  virtual bool folderExists(const std::string& path) = 0;
  // What `folder` holds; nothing when there is no such folder. Throws vandrel::Error when it cannot be
  // listed, whole: a listing that failed is never taken for an empty folder.
  virtual std::vector<FolderEntry> listFolder(const std::string& folder) = 0;
  // Gives false when the file could not be removed (the caller goes on without it).
  virtual bool removeFile(const std::string& path) = 0;
  // Creates one folder level; failure is not reported (the caller goes on without it).
  virtual void createFolder(const std::string& path) = 0;
  // Copies `from` to `to` unless `to` already exists; failure (a missing `from`) is not reported.
  virtual void copyFileIfAbsent(const std::string& from, const std::string& to) = 0;
  // Puts `bytes` at `path` as replaceFile does, but only where nothing has that name: the last rename
  // does not replace, so a file that appeared meanwhile stays as it is. Throws vandrel::Error on failure,
  // also when the name is taken.
  virtual void putNewFile(const std::string& path, std::string_view bytes) = 0;
  // Adds `bytes` at the end of the file at `path`, made when there is none, in one write that is flushed:
  // all of them, or none (raises vandrel::Error, the file cut back to where it ended). A kill in the
  // middle may leave the first part of them.
  virtual void appendToFile(const std::string& path, std::string_view bytes) = 0;
  // Gives the file `from` the name `to` in one rename; false, moving nothing, when `to` is taken. Throws
  // vandrel::Error on any other failure.
  virtual bool renameIfAbsent(const std::string& from, const std::string& to) = 0;
  // What a path that the user typed or a shortcut holds names, for a yes or no: a path that cannot be
  // examined names nothing here (the reason is traced), since there is nothing there to open.
  virtual PathEntry probePath(const std::string& path) = 0;
};

// The reason part of the error that readFile raises for a file above `sizeLimit`.
inline std::string FileTooLargeReason(std::uint64_t sizeLimit) {
  return "The file is larger than " + std::to_string(sizeLimit >> 20) +
         " MB, more than a shortcut file can be";
}

}  // namespace vandrel
