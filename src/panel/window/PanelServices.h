#pragma once
// What the manager panel's pages work with: the shortcut store, the machine through the ports, the shell,
// the program's paths, the clock, and the width of a text in the shortcut list's detail lines (its wrapping).

#include <memory>

#include "platform/DisplayScale.h"
#include "platform/ports/AnsiCodePage.h"
#include "platform/ports/Clock.h"
#include "platform/ports/ComputerInformation.h"
#include "platform/ports/Environment.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/ShellLinks.h"
#include "platform/ports/TextWidth.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Shell.h"
#include "settings/ProgramPaths.h"
#include "store/ShortcutStore.h"

namespace vandrel {

struct PanelServices {
  store::ShortcutStore& shortcuts;
  // Shared with the edit page's worker, which a share that does not answer may keep past their end.
  std::shared_ptr<FileSystem> files;
  ShellLinks& links;
  ComputerInformation& computer;
  AnsiCodePage& codePage;
  ui::Shell& shell;
  const ProgramPaths& paths;
  TextWidth& listTextWidth;
  std::shared_ptr<Environment> environment;  // for the variables in the paths the pages check; shared too
  Clock& clock;                              // for the moment a merge of the notes names
};

// What a page is made with.
struct PageArgs {
  HWND parent;         // the panel's window, which also owns the page's dialogs and message boxes
  RECT bounds;         // in the panel's client area
  DisplayScale scale;  // the panel's, which the page's places, fonts and pictures follow
  PanelServices services;
};

// A page's own panel: in its place, on the window's background, hidden until it is opened.
inline ui::PanelArgs PagePanel(const PageArgs& page) {
  return {page.parent, page.bounds, ui::palette::WindowBackground, false};
}

}  // namespace vandrel
