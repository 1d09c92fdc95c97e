#pragma once
// Where the log goes: the program's folder in the user's local application data
// (%LOCALAPPDATA%\Vandrel1.0\), which stays on this machine as no sync engine carries it; and the folders
// whose files it may name, that one and the data folder in the roaming application data. (Not the
// program file's folder: a program started from the downloads folder would have the user's files there.)

#include <string>
#include <vector>

#include "platform/ports/KnownFolders.h"

namespace vandrel {

struct LogPlace {
  std::string folder = {};                   // with its trailing backslash; empty: nowhere to write
  std::vector<std::string> ownFolders = {};  // as LoggedText takes them
};

LogPlace LogPlaceOf(KnownFolders& folders);

}  // namespace vandrel
