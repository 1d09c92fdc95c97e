#include "fakes/MemoryFileSystem.h"

#include <thread>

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

bool onTheNetwork(const std::string& path) { return path.starts_with("\\\\") || path.starts_with("//"); }

}  // namespace

void MemoryFileSystem::waitIfOnTheNetwork(const std::string& path) const {
  if (!onTheNetwork(path)) return;
  ++networkExaminations.value;
  std::this_thread::sleep_for(networkProbeDelay);
  if (const std::shared_ptr<Gate> gate = networkGate) gate->pass();
}

void MemoryFileSystem::examine(const std::string& path) const {
  if (auto it = unreachable.find(path); it != unreachable.end())
    throw Error("Cannot reach \"" + path + "\". " + it->second);
}

void MemoryFileSystem::write(const std::string& path, std::string_view bytes) {
  if (failNextWrites > 0) {
    --failNextWrites;
    throw Error("Cannot create file \"" + path + "\". There is not enough space on the disk");
  }
  ++writes;
  files[path] = std::string(bytes);
  writeTimes[path] = ++clock_;
  fileIds[path] = ++lastFileId_;
}

std::optional<std::string> MemoryFileSystem::readFile(const std::string& path, std::uint64_t sizeLimit) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  examine(path);
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  if (it->second.size() > sizeLimit)
    throw Error("Cannot open file \"" + path + "\". " + FileTooLargeReason(sizeLimit));
  ++reads;
  return it->second;
}

StreamReading MemoryFileSystem::readStream(const std::string& path, const std::string& stream,
                                           std::uint64_t sizeLimit) {
  using Outcome = StreamReading::Outcome;
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  const std::string name = path + ":" + stream;
  if (unreachable.contains(path) || unreachable.contains(name)) return {Outcome::Unreadable, {}};
  auto it = streams.find(name);
  if (it == streams.end()) return {Outcome::Absent, {}};
  if (it->second.size() > sizeLimit) return {Outcome::TooLarge, {}};
  return {Outcome::Read, it->second};
}

std::optional<FileIdentity> MemoryFileSystem::replaceFileIfUnchanged(
    const std::string& path, std::string_view bytes, bool keepBackup,
    const std::optional<FileIdentity>& expected) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (fileIdentity(path) != expected) return std::nullopt;
  replaceFile(path, bytes, keepBackup);
  return fileIdentity(path);
}

std::optional<FileIdentity> MemoryFileSystem::fileIdentity(const std::string& path) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  examine(path);
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  auto id = fileIds.find(path);
  auto time = writeTimes.find(path);
  return FileIdentity{1, id == fileIds.end() ? 0 : id->second, it->second.size(),
                      time == writeTimes.end() ? 0 : time->second};
}

void MemoryFileSystem::writeByHand(const std::string& path, std::string bytes) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  files[path] = std::move(bytes);
  writeTimes[path] = ++clock_;
}

void MemoryFileSystem::replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (folders.count(path) != 0) throw Error("Cannot create file \"" + path + "\". A folder has that name");
  examine(path);
  auto it = files.find(path);
  const std::optional<std::string> replaced =
      keepBackup && it != files.end() ? std::optional(it->second) : std::nullopt;
  const std::uint64_t replacedTime = writeTimes[path];
  const std::uint64_t replacedId = fileIds[path];
  write(path, bytes);
  if (replaced) {
    files[path + ".bak"] = *replaced;
    writeTimes[path + ".bak"] = replacedTime;
    fileIds[path + ".bak"] = replacedId;
  }
}

bool MemoryFileSystem::fileExists(const std::string& path) {
  waitIfOnTheNetwork(path);
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  examine(path);
  return files.count(path) != 0;
}

std::optional<std::uint64_t> MemoryFileSystem::fileSize(const std::string& path) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  examine(path);
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  return it->second.size();
}

bool MemoryFileSystem::folderExists(const std::string& path) {
  waitIfOnTheNetwork(path);
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  examine(path);
  return folders.count(path) != 0;
}

std::vector<FolderEntry> MemoryFileSystem::listFolder(const std::string& folder) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  examine(folder);
  if (auto it = unlistable.find(folder); it != unlistable.end())
    throw Error("Cannot list the folder \"" + folder + "\". " + it->second);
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
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  writeTimes.erase(path);
  fileIds.erase(path);
  return files.erase(path) != 0;
}

void MemoryFileSystem::createFolder(const std::string& path) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  folders.insert(path);
}

void MemoryFileSystem::copyFileIfAbsent(const std::string& from, const std::string& to) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto source = files.find(from);
  if (source == files.end() || files.count(to) != 0) return;
  files[to] = source->second;
}

void MemoryFileSystem::putNewFile(const std::string& path, std::string_view bytes) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  examine(path);
  if (files.count(path) != 0 || folders.count(path) != 0)
    throw Error("Cannot create file \"" + path + "\". The file exists");
  write(path, bytes);
}

void MemoryFileSystem::appendToFile(const std::string& path, std::string_view bytes) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (folders.count(path) != 0) throw Error("Cannot write file \"" + path + "\". A folder has that name");
  examine(path);
  const auto it = files.find(path);
  if (it == files.end()) return write(path, bytes);
  const std::uint64_t fileId = fileIds[path];  // written in place
  write(path, it->second + std::string(bytes));
  fileIds[path] = fileId;
}

bool MemoryFileSystem::renameIfAbsent(const std::string& from, const std::string& to) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  examine(from);
  examine(to);
  if (files.count(to) != 0 || folders.count(to) != 0) return false;
  auto source = files.find(from);
  if (source == files.end()) throw Error("Cannot rename file \"" + from + "\". The file does not exist");
  ++writes;
  files[to] = std::move(source->second);
  files.erase(source);
  for (std::map<std::string, std::uint64_t>* stamps : {&writeTimes, &fileIds})
    if (auto stamp = stamps->find(from); stamp != stamps->end()) {
      (*stamps)[to] = stamp->second;
      stamps->erase(stamp);
    }
  return true;
}

PathEntry MemoryFileSystem::probePath(const std::string& path) {
  waitIfOnTheNetwork(path);
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (unreachable.count(path) != 0) return PathEntry::Nothing;
  if (folders.count(path) != 0) return PathEntry::Folder;
  return files.count(path) != 0 ? PathEntry::File : PathEntry::Nothing;
}

}  // namespace vandrel::fakes
