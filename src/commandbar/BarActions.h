#pragma once
// What the command bar's commands and events ask of the rest of the program: the windows they open, and
// what the program does as a whole (the document a typed line is looked up in, the update check, the
// program's end). The program's wiring in app/ gives it.

#include <string>

#include "commandbar/CommandInterpreter.h"

namespace vandrel {

class BarActions {
 public:
  virtual ~BarActions() = default;
  // The manager panel's pages; each opening shows the panel in front.
  virtual void openAddPage() = 0;
  virtual void openEditPage() = 0;
  virtual void openNotesPage() = 0;
  virtual void openHelpPage() = 0;
  virtual void openInfoPage() = 0;
  // The launch popup's short showing of what a typed line opened: `picture` is not None, `iconPath` names
  // the target for AssociatedIcon.
  virtual void showLaunched(PopupPicture picture, const std::string& iconPath) = 0;
  virtual void showAboutBox() = 0;
  // A typed line is about to run: commands.xml, when start-up is still reading it, is waited for, so that
  // the line finds every shortcut. A document that cannot be opened raises its error.
  virtual void waitForDocument() = 0;
  // "\import": another launcher's file imported; with no path, the file dialog asks for one.
  virtual void importLauncherFile(const std::string& path) = 0;
  // "\u": the update check, without waiting for its answer.
  virtual void checkForUpdate() = 0;
  // The main window has closed: the program ends.
  virtual void barClosed() = 0;
};

}  // namespace vandrel
