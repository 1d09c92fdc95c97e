#pragma once
// The program's folder in the user's local application data (%LOCALAPPDATA%\Vandrel1.0\), which stays on
// this machine, as no sync engine carries it: the log, the save locks, and what merging a synced data
// folder keeps.

#include <string>

#include "platform/ports/KnownFolders.h"

namespace vandrel {

// With its trailing backslash; empty when the system does not tell where that is.
std::string LocalFolderOf(KnownFolders& folders);

// Where the saves take their locks, "locks\" in the local folder, which no sync engine carries to
// another machine; empty when the local folder is unknown.
std::string SaveLockFolderOf(KnownFolders& folders);

// The folder of the program's own in `appDataFolder` (one of the user's application-data folders).
std::string VandrelFolderIn(const std::string& appDataFolder);

}  // namespace vandrel
