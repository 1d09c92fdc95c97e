#pragma once
// The icon the shell shows for a path: the file's own icon, or that of the program its type opens
// with; folders and drives get their shell icons.

#include <string>

#include "platform/ui/GdiHandles.h"

namespace vandrel::ui {

// Empty when the shell has no icon for it.
UniqueIcon AssociatedIcon(const std::string& path);

}  // namespace vandrel::ui
