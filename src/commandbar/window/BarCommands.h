#pragma once
// What the command bar does with the interpreter's decision (CommandInterpreter.h): a launch through the
// shell with the bar as owner, a refusal in a box, the settings and power commands, the bar's closing,
// and what concerns the rest of the program handed to it (BarActions).

#include <string>

#include "commandbar/BarActions.h"
#include "commandbar/CommandInterpreter.h"
#include "commandbar/PowerActions.h"
#include "platform/ports/Dialogs.h"
#include "platform/ports/Drives.h"
#include "platform/ports/Environment.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/KeyNames.h"
#include "platform/ports/KnownFolders.h"
#include "platform/ports/Power.h"
#include "platform/ports/Registry.h"
#include "platform/ui/Shell.h"
#include "settings/ProgramPaths.h"
#include "store/ShortcutStore.h"

namespace vandrel {

class TForm2;

// What the bar's commands work with besides its own windows.
struct BarServices {
  Registry& registry;
  FileSystem& files;
  Drives& drives;
  KnownFolders& knownFolders;
  KeyNames& keyNames;
  Environment& environment;
  const store::ShortcutStore& store;  // what typed words are looked up in
  ui::Shell& shell;
  Power& power;
  Dialogs& dialogs;
  const ProgramPaths& paths;  // as start-up set them
  std::string programPath;    // the running program file
};

class BarCommands {
 public:
  BarCommands(TForm2& bar, const BarServices& services, BarActions& actions)
      : bar_(bar), services_(services), actions_(actions) {}

  // False when a launch's target did not start: the focus is then given back.
  bool perform(const Command& command);
  void TurnOffRestart(PowerKind kind, const std::string& delayText);
  void LogOff();

 private:
  bool launch(const Command& command);

  TForm2& bar_;
  const BarServices& services_;
  BarActions& actions_;
};

}  // namespace vandrel
