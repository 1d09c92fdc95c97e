#pragma once
// A file read whole together with the identity of the version that was read. The identity is looked at
// before and after the reading, so that a file being rewritten meanwhile is read again, and the bytes
// are always those of the identity given with them.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ports/FileSystem.h"

namespace vandrel {

struct FileOnDisk {
  FileIdentity identity;
  std::string bytes;
};

// Nothing when there is no file at `path`. Throws vandrel::Error when it cannot be read, holds more than
// `sizeLimit` bytes, or keeps changing while it is read.
std::optional<FileOnDisk> ReadFileOnDisk(FileSystem& files, const std::string& path, std::uint64_t sizeLimit);
// The same, with `seen` set to the identity last looked at, also when reading fails: what a refusal of
// that version remembers.
std::optional<FileOnDisk> ReadFileOnDisk(FileSystem& files, const std::string& path, std::uint64_t sizeLimit,
                                         std::optional<FileIdentity>& seen);

}  // namespace vandrel
