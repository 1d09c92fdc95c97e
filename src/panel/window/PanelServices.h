#pragma once
// What the manager panel's pages work with: the shortcut store, the machine through the ports, the shell,
// the program's paths, and the width of a text in the shortcut list's detail lines (its wrapping).

#include "commandbar/ProgramPaths.h"
#include "platform/ports/AnsiCodePage.h"
#include "platform/ports/ComputerInformation.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/ShellLinks.h"
#include "platform/ports/TextWidth.h"
#include "platform/ui/Shell.h"
#include "store/ShortcutStore.h"

namespace vandrel {

struct PanelServices {
  store::ShortcutStore& shortcuts;
  FileSystem& files;
  ShellLinks& links;
  ComputerInformation& computer;
  AnsiCodePage& codePage;
  ui::Shell& shell;
  const ProgramPaths& paths;
  TextWidth& listTextWidth;
};

}  // namespace vandrel
