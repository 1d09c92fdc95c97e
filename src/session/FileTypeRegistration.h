#pragma once
// Registers a file type for the current user under HKEY_CURRENT_USER\Software\Classes, the per-user half
// of HKEY_CLASSES_ROOT that the shell reads through it and that a standard user may write.

#include <string>

#include "platform/ports/Registry.h"
#include "platform/ports/ShellNotifications.h"

namespace vandrel {

// Writes, each key created when missing: Extension = TypeName; TypeName = Description;
// TypeName\DefaultIcon = "ProgramPath,IconIndex"; TypeName\Shell\Open = "&Open";
// TypeName\Shell\Open\Command = "\"ProgramPath\" \"%1\"". Then tells the shell when `notifyShell`.
// A failed write raises vandrel::Error and stops there.
void RegisterFileType(Registry& registry, ShellNotifications& shell, const std::string& extension,
                      const std::string& typeName, const std::string& description,
                      const std::string& programPath, int iconIndex, bool notifyShell);

}  // namespace vandrel
