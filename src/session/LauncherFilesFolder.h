#pragma once
// Where the import's file dialog starts: the folder in which one of the launchers it reads keeps its
// file on this machine, the first of them that exists.

#include <string>

#include "platform/ports/FileSystem.h"
#include "platform/ports/KnownFolders.h"

namespace vandrel {

// Empty when none exists: the dialog starts where the system says.
std::string LauncherFilesFolder(KnownFolders& folders, FileSystem& files);

}  // namespace vandrel
