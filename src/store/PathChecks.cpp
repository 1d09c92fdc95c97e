#include "store/PathChecks.h"

#include <algorithm>
#include <string_view>

#include "platform/Error.h"
#include "text/AsciiCase.h"

namespace vandrel::store {

namespace {

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characterCount(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return !isUtf8Continuation(c); }));
}

// Any one character followed by ":\", counted in characters so that a non-ASCII first one counts once.
bool isDriveRoot(std::string_view path) { return characterCount(path) == 3 && path.ends_with(":\\"); }

std::string_view extensionOf(std::string_view path) {
  const std::size_t nameStart = path.find_last_of("\\/:");
  const std::string_view name = nameStart == std::string_view::npos ? path : path.substr(nameStart + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

}  // namespace

bool PathValid(FileSystem& files, const std::string& path) {
  return isDriveRoot(path) || startsWithIgnoreAsciiCase(path, "http://") ||
         startsWithIgnoreAsciiCase(path, "ftp://") || startsWithIgnoreAsciiCase(path, "www.") ||
         files.probePath(path) != PathEntry::Nothing;
}

bool DiskInDrive(Drives& drives, char letter) {
  const char upper = foldAsciiUpper(letter);
  if (upper < 'A' || upper > 'Z') throw Error("Not a valid drive ID");
  return drives.hasMedium(upper);
}

std::string GetTarget(ShellLinks& links, const std::string& path) {
  if (!equalsIgnoreAsciiCase(extensionOf(path), ".lnk")) return path;
  return links.targetOf(path);
}

}  // namespace vandrel::store
