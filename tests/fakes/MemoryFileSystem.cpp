#include "fakes/MemoryFileSystem.h"

#include "platform/Error.h"

namespace vandrel::fakes {

namespace {

// The name of `path` when it lies directly in `folder` (which ends with a backslash).
std::optional<std::string> nameIn(const std::string& folder, const std::string& path) {
  if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return std::nullopt;
  std::string name = path.substr(folder.size());
  if (!name.empty() && name.back() == '\\') name.pop_back();
  if (name.empty() || name.find('\\') != std::string::npos) return std::nullopt;
  return name;
}

}  // namespace

std::optional<std::string> MemoryFileSystem::readFile(const std::string& path, std::uint64_t sizeLimit) {
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  if (it->second.size() > sizeLimit)
    throw Error("Cannot open file \"" + path + "\". " + FileTooLargeReason(sizeLimit));
  return it->second;
}

void MemoryFileSystem::replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) {
  if (folders.count(path) != 0) throw Error("Cannot create file \"" + path + "\". A folder has that name");
  if (failNextWrites > 0) {
    --failNextWrites;
    throw Error("Cannot create file \"" + path + "\". There is not enough space on the disk");
  }
  ++writes;
  auto it = files.find(path);
  if (keepBackup && it != files.end()) {
    files[path + ".bak"] = it->second;
    writeTimes[path + ".bak"] = writeTimes[path];
    fileIds[path + ".bak"] = fileIds[path];
  }
  files[path] = std::string(bytes);
  writeTimes[path] = ++clock_;
  fileIds[path] = ++lastFileId_;
}

std::optional<FileIdentity> MemoryFileSystem::replaceFileIfUnchanged(
    const std::string& path, std::string_view bytes, bool keepBackup,
    const std::optional<FileIdentity>& expected) {
  if (fileIdentity(path) != expected) return std::nullopt;
  replaceFile(path, bytes, keepBackup);
  return fileIdentity(path);
}

std::optional<FileIdentity> MemoryFileSystem::fileIdentity(const std::string& path) {
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  auto id = fileIds.find(path);
  auto time = writeTimes.find(path);
  return FileIdentity{1, id == fileIds.end() ? 0 : id->second, it->second.size(),
                      time == writeTimes.end() ? 0 : time->second};
}

void MemoryFileSystem::writeByHand(const std::string& path, std::string bytes) {
  files[path] = std::move(bytes);
  writeTimes[path] = ++clock_;
}

bool MemoryFileSystem::fileExists(const std::string& path) { return files.count(path) != 0; }

std::optional<std::uint64_t> MemoryFileSystem::fileSize(const std::string& path) {
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  return it->second.size();
}

bool MemoryFileSystem::folderExists(const std::string& path) { return folders.count(path) != 0; }

std::vector<FolderEntry> MemoryFileSystem::listFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  for (const auto& [path, bytes] : files) {
    if (std::optional<std::string> name = nameIn(folder, path)) {
      auto time = writeTimes.find(path);
      entries.push_back({*name, false, time == writeTimes.end() ? 0 : time->second});
    }
  }
  for (const std::string& path : folders)
    if (std::optional<std::string> name = nameIn(folder, path)) entries.push_back({*name, true, 0});
  return entries;
}

bool MemoryFileSystem::removeFile(const std::string& path) {
  writeTimes.erase(path);
  fileIds.erase(path);
  return files.erase(path) != 0;
}

void MemoryFileSystem::createFolder(const std::string& path) { folders.insert(path); }

void MemoryFileSystem::copyFileIfAbsent(const std::string& from, const std::string& to) {
  auto source = files.find(from);
  if (source == files.end() || files.count(to) != 0) return;
  files[to] = source->second;
}

}  // namespace vandrel::fakes
