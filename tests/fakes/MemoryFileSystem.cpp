#include "fakes/MemoryFileSystem.h"

#include "platform/Error.h"

namespace vandrel::fakes {

std::optional<std::string> MemoryFileSystem::readFile(const std::string& path) {
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

void MemoryFileSystem::replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) {
  if (failNextWrites > 0) {
    --failNextWrites;
    throw Error("Cannot create file \"" + path + "\". There is not enough space on the disk");
  }
  ++writes;
  auto it = files.find(path);
  if (keepBackup && it != files.end()) files[path + ".bak"] = it->second;
  files[path] = std::string(bytes);
}

bool MemoryFileSystem::fileExists(const std::string& path) { return files.count(path) != 0; }

std::optional<std::uint64_t> MemoryFileSystem::fileSize(const std::string& path) {
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  return it->second.size();
}

bool MemoryFileSystem::folderExists(const std::string& path) { return folders.count(path) != 0; }

void MemoryFileSystem::createFolder(const std::string& path) { folders.insert(path); }

void MemoryFileSystem::copyFileIfAbsent(const std::string& from, const std::string& to) {
  auto source = files.find(from);
  if (source == files.end() || files.count(to) != 0) return;
  files[to] = source->second;
}

}  // namespace vandrel::fakes
