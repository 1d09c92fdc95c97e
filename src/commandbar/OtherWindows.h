#pragma once
// The program's other windows as the command bar knows them: what its commands and start-up open there.
// The program's owner of the windows implements it.

#include <string>

#include "commandbar/CommandInterpreter.h"

namespace vandrel {

class OtherWindows {
 public:
  virtual ~OtherWindows() = default;
  // The manager panel's pages; each opening shows the panel in front.
  virtual void openAddPage() = 0;
  virtual void openEditPage() = 0;
  virtual void openNotesPage() = 0;
  virtual void openHelpPage() = 0;
  virtual void openInfoPage() = 0;
  // The notes editor loads notes.txt, as start-up asks.
  virtual void loadNotes() = 0;
  // Something in the data folder changed from outside: the notes editor looks at notes.txt again.
  virtual void dataFolderChanged() = 0;
  // The launch popup's short showing of what a typed line opened: `picture` is not None, `iconPath` names
  // the target for AssociatedIcon.
  virtual void showLaunched(PopupPicture picture, const std::string& iconPath) = 0;
  // Its long showing: a command file added shortcuts.
  virtual void showImported() = 0;
  virtual void showAboutBox() = 0;
};

}  // namespace vandrel
