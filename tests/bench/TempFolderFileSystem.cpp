#include "TempFolderFileSystem.h"

#include <sys/stat.h>

#include <fstream>
#include <random>

#include "platform/Error.h"

namespace vandrel::bench {

TempFolderFileSystem::TempFolderFileSystem() {
  folder_ =
      std::filesystem::temp_directory_path() / ("vandrel-bench-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder_);
}

TempFolderFileSystem::~TempFolderFileSystem() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TempFolderFileSystem::pathOf(const std::string& name) const { return (folder_ / name).string(); }

std::optional<std::string> TempFolderFileSystem::readFile(const std::string& path, std::uint64_t sizeLimit) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  if (static_cast<std::uint64_t>(in.tellg()) > sizeLimit) throw Error("Cannot open \"" + path + "\"");
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    throw Error("Cannot read \"" + path + "\"");
  return bytes;
}

void TempFolderFileSystem::replaceFile(const std::string& path, std::string_view bytes, bool keepBackup) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw Error("Cannot write \"" + temporary + "\"");
  }
  std::error_code error;
  if (keepBackup && std::filesystem::exists(path)) {
    // The replaced version stays reachable as .bak without copying it, as ReplaceFileW keeps it.
    const std::string backup = path + ".bak";
    std::filesystem::remove(backup, error);
    if (!error) std::filesystem::create_hard_link(path, backup, error);
  }
  if (!error) std::filesystem::rename(temporary, path, error);
  if (error) throw Error("Cannot replace \"" + path + "\": " + error.message());
}

std::optional<FileIdentity> TempFolderFileSystem::replaceFileIfUnchanged(
    const std::string& path, std::string_view bytes, bool keepBackup,
    const std::optional<FileIdentity>& expected) {
  if (fileIdentity(path) != expected) return std::nullopt;
  replaceFile(path, bytes, keepBackup);
  return fileIdentity(path);
}

std::optional<FileIdentity> TempFolderFileSystem::fileIdentity(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                      static_cast<std::uint64_t>(status.st_size),
                      static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 1000000000u +
                          static_cast<std::uint64_t>(status.st_mtim.tv_nsec)};
}

bool TempFolderFileSystem::fileExists(const std::string& path) {
  return std::filesystem::is_regular_file(path);
}

std::optional<std::uint64_t> TempFolderFileSystem::fileSize(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) return std::nullopt;
  return std::filesystem::file_size(path);
}

bool TempFolderFileSystem::folderExists(const std::string& path) {
  return std::filesystem::is_directory(path);
}

std::vector<FolderEntry> TempFolderFileSystem::listFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  if (!std::filesystem::exists(folder)) return entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back({it->path().filename().string(), it->is_directory(), 0});
  if (error) throw Error("Cannot list the folder \"" + folder + "\". " + error.message());
  return entries;
}

bool TempFolderFileSystem::removeFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::remove(path, ignored);
}

void TempFolderFileSystem::createFolder(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directory(path, ignored);
}

void TempFolderFileSystem::copyFileIfAbsent(const std::string& from, const std::string& to) {
  std::error_code ignored;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::skip_existing, ignored);
}

void TempFolderFileSystem::putNewFile(const std::string& path, std::string_view bytes) {
  replaceFile(path + ".new", bytes, false);
  std::error_code error;
  std::filesystem::create_hard_link(path + ".new", path, error);
  std::error_code ignored;
  std::filesystem::remove(path + ".new", ignored);
  if (error) throw Error("Cannot create \"" + path + "\": " + error.message());
}

void TempFolderFileSystem::appendToFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw Error("Cannot write \"" + path + "\"");
}

bool TempFolderFileSystem::renameIfAbsent(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::create_hard_link(from, to, error);
  if (error == std::errc::file_exists) return false;
  if (!error) std::filesystem::remove(from, error);
  if (error) throw Error("Cannot rename \"" + from + "\": " + error.message());
  return true;
}

PathEntry TempFolderFileSystem::probePath(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return PathEntry::Folder;
  return std::filesystem::is_regular_file(path, ignored) ? PathEntry::File : PathEntry::Nothing;
}

}  // namespace vandrel::bench
