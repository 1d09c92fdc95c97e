#pragma once
// The icon the shell shows for a path: the file's own icon, or that of the program its type opens
// with; folders and drives get their shell icons.

#include <string>

#include "platform/ui/GdiHandles.h"

namespace vandrel::ui {

// Empty when the shell has no icon for it.
UniqueIcon AssociatedIcon(const std::string& path);

// The place of the path's icon among the shell's own large icons, shared by every path that shows the
// same one; -1 when the shell has none. May be asked from any thread.
int ShellIconIndex(const std::string& path);
// The shell's large icon at `index` (from ShellIconIndex); empty when there is none.
UniqueIcon ShellIconAt(int index);

}  // namespace vandrel::ui
