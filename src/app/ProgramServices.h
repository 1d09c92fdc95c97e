#pragma once
// Every service the program's parts work with: the machine through the ports and the shell, the shortcut
// store over its files, and the paths start-up sets. app/Win32Services.h makes the program's own,
// tests/fakes/FakeServices.h the tests' over the fakes; which part gets which is written once, here.

#include <memory>
#include <string>
#include <vector>

#include "commandbar/window/BarCommands.h"
#include "panel/window/PanelServices.h"
#include "platform/ports/AnsiCodePage.h"
#include "platform/ports/Clock.h"
#include "platform/ports/ComputerInformation.h"
#include "platform/ports/Dialogs.h"
#include "platform/ports/Drives.h"
#include "platform/ports/Environment.h"
#include "platform/ports/FileOrigin.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/KeyNames.h"
#include "platform/ports/KnownFolders.h"
#include "platform/ports/Power.h"
#include "platform/ports/Registry.h"
#include "platform/ports/ShellLinks.h"
#include "platform/ports/ShellNotifications.h"
#include "platform/ports/TextWidth.h"
#include "platform/ui/Shell.h"
#include "popups/window/TForm4.h"
#include "session/ProgramSession.h"
#include "settings/ProgramPaths.h"
#include "store/ShortcutStore.h"

namespace vandrel {

struct ProgramServices {
  Registry& registry;
  // Shared with the workers (the import's checks, the edit page's probes), which a share that does not
  // answer may keep past the end of the program's windows.
  std::shared_ptr<FileSystem> files;
  std::shared_ptr<Environment> environment;
  std::shared_ptr<FileOrigin> origin;  // of the command files handed over
  KnownFolders& knownFolders;
  KeyNames& keyNames;
  ShellNotifications& notifications;
  Drives& drives;
  ShellLinks& links;
  ComputerInformation& computer;
  AnsiCodePage& codePage;
  TextWidth& listTextWidth;  // the shortcut list's detail lines
  ui::Shell& shell;
  Power& power;
  Dialogs& dialogs;
  Clock& clock;
  store::ShortcutStore& store;
  ProgramPaths& paths;
};

// The running program file and the command line after its name.
struct ProgramRun {
  std::string programPath;
  std::vector<std::string> arguments;
  std::shared_ptr<StartupDocumentLoad> documentRead;  // begun before the windows, or none
};

StartupPorts StartupPortsOf(const ProgramServices& services);

SessionServices SessionServicesOf(const ProgramServices& services, const ProgramRun& run);
BarServices BarServicesOf(const ProgramServices& services, const ProgramRun& run);
PanelServices PanelServicesOf(const ProgramServices& services);
// `updateCheck`: the session's.
AboutServices AboutServicesOf(const ProgramServices& services,
                              std::function<void(std::function<void()> whenTold)> updateCheck);

}  // namespace vandrel
