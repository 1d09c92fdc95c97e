#include "store/PathChecks.h"

#include <string_view>

#include "platform/Error.h"
#include "text/AsciiCase.h"
#include "text/Utf8Text.h"

namespace vandrel::store {

namespace {

// Any one character followed by ":\", counted in characters so that a non-ASCII first one counts once.
bool isDriveRoot(std::string_view path) { return CountUtf8Characters(path) == 3 && path.ends_with(":\\"); }

std::string_view extensionOf(std::string_view path) {
  const std::size_t nameStart = path.find_last_of("\\/:");
  const std::string_view name = nameStart == std::string_view::npos ? path : path.substr(nameStart + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

}  // namespace

bool PathValid(FileSystem& files, const std::string& path) {
  return isDriveRoot(path) || startsWithIgnoreAsciiCase(path, "http://") ||
         startsWithIgnoreAsciiCase(path, "https://") || startsWithIgnoreAsciiCase(path, "ftp://") ||
         startsWithIgnoreAsciiCase(path, "www.") || files.probePath(path) != PathEntry::Nothing;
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
