#include "platform/FileOnDisk.h"

#include "platform/Error.h"

namespace vandrel {

std::optional<FileOnDisk> ReadFileOnDisk(FileSystem& files, const std::string& path,
                                         std::uint64_t sizeLimit) {
  std::optional<FileIdentity> seen;
  return ReadFileOnDisk(files, path, sizeLimit, seen);
}

std::optional<FileOnDisk> ReadFileOnDisk(FileSystem& files, const std::string& path, std::uint64_t sizeLimit,
                                         std::optional<FileIdentity>& seen) {
  constexpr int kReads = 3;
  for (int read = 0; read < kReads; ++read) {
    const std::optional<FileIdentity> before = seen = files.fileIdentity(path);
    if (!before) return std::nullopt;
    std::optional<std::string> bytes = files.readFile(path, sizeLimit);
    if (!bytes) return std::nullopt;
    if (files.fileIdentity(path) == before) return FileOnDisk{*before, std::move(*bytes)};
  }
  throw Error("Cannot read file \"" + path + "\". It keeps changing while it is read");
}

}  // namespace vandrel
