#pragma once
// How the shortcut list's worker looks at a path: what the path, its variables expanded, names, and for a
// file or folder the shell's picture. A path on a share that does not answer may keep the worker past the
// end of the list and of the program's services, so it shares the files and the environment it asks,
// and asks for the picture through a plain function, which holds nothing.

#include <memory>
#include <string>

#include "panel/PathProbes.h"
#include "platform/ports/Environment.h"
#include "platform/ports/FileSystem.h"

namespace vandrel::panel {

struct PathLookPorts {
  std::shared_ptr<FileSystem> files;
  std::shared_ptr<Environment> environment;
  // The picture of an existing file or folder, by its expanded path; -1: none.
  int (*pictureOf)(const std::string& expandedPath) = nullptr;
};

PathProbes::LookAt PathLookAt(PathLookPorts ports);

}  // namespace vandrel::panel
