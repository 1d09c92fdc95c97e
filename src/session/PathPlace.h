#pragma once
// Where a path points, as its form alone tells: a drive, another computer, or a form that the system
// reads otherwise than it looks (a stream of the file, a device, a name whose trailing dots or blanks it
// drops, a path it would make full from elsewhere), which could hide where the file came from.

#include <string_view>

namespace vandrel {

struct PathPlace {
  enum class Kind {
    Drive,    // a full path on a drive letter, every name in it a plain one
    Network,  // "\\host\share\...", with "\\?\UNC\" or "\\.\UNC\" too; WebDAV's "\\host@SSL\..." as well
    Hidden,   // anything else
  };
  Kind kind;
  char drive = 0;  // of a Drive: 'A' to 'Z'
  bool operator==(const PathPlace&) const = default;
};

// `/` counts as `\`, as it does for the system.
PathPlace PlaceOfPath(std::string_view path);

}  // namespace vandrel
