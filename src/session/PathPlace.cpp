#include "session/PathPlace.h"

#include <optional>

#include "text/AsciiCase.h"

namespace vandrel {
namespace {

using Kind = PathPlace::Kind;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool startsWithTwoSeparators(std::string_view path) {
  return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
}

// What follows "\\?\" or "\\.\", which hand the rest to the system as it is.
std::optional<std::string_view> afterDevicePrefix(std::string_view path) {
  if (path.size() < 4 || !startsWithTwoSeparators(path) || (path[2] != '?' && path[2] != '.') ||
      !isSeparator(path[3]))
    return std::nullopt;
  return path.substr(4);
}

bool startsWithDrive(std::string_view path) {
  return path.size() >= 3 && isAsciiLetter(path[0]) && path[1] == ':' && isSeparator(path[2]);
}

// The names the system keeps for devices, in any folder and with any extension.
bool namesADevice(std::string_view name) {
  std::string_view base = name.substr(0, name.find('.'));
  base = base.substr(0, base.find_last_not_of(' ') + 1);
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
    if (equalsIgnoreAsciiCase(base, device)) return true;
  if (!startsWithIgnoreAsciiCase(base, "COM") && !startsWithIgnoreAsciiCase(base, "LPT")) return false;
  const std::string_view number = base.substr(3);
  // A digit, or a superscript one, two or three.
  return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
         number == "\xC2\xB2" || number == "\xC2\xB3";
}

// A name that means a file or folder of that name: not empty, "." or "..", not ending in a dot or a
// blank (which the system drops), without a stream's colon, a wildcard or a character no name may hold.
bool isPlainName(std::string_view name) {
  if (name.empty() || name.back() == '.' || name.back() == ' ') return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 ||
        std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
      return false;
  return !namesADevice(name);
}

bool allNamesPlain(std::string_view names) {
  for (;;) {
    std::size_t end = 0;
    while (end < names.size() && !isSeparator(names[end])) ++end;
    if (!isPlainName(names.substr(0, end))) return false;
    if (end == names.size()) return true;
    names.remove_prefix(end + 1);
  }
}

}  // namespace

PathPlace PlaceOfPath(std::string_view path) {
  std::string_view rest = path;
  if (const std::optional<std::string_view> device = afterDevicePrefix(path)) {
    if (device->size() > 3 && startsWithIgnoreAsciiCase(*device, "UNC") && isSeparator((*device)[3]))
      return {Kind::Network};
    rest = *device;
  } else if (startsWithTwoSeparators(path)) {
    return {Kind::Network};
  }
  if (!startsWithDrive(rest) || !allNamesPlain(rest.substr(3))) return {Kind::Hidden};
  return {Kind::Drive, foldAsciiUpper(rest[0])};
}

}  // namespace vandrel
