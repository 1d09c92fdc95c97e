#pragma once
// Importing a command file into the shortcut document: each group whose path passes the path check adds
// the words that no shortcut has yet, to the shortcut of the same path and parameters or to a new one.

#include <functional>
#include <optional>
#include <string>

#include "commandbar/CommandFile.h"
#include "platform/ports/FileSystem.h"
#include "store/ShortcutStore.h"

namespace vandrel {

// What the import asks of the windows once it has run.
class ImportWindow {
 public:
  virtual ~ImportWindow() = default;
  // Load: the shortcut list and both completion lists from the document.
  virtual void reloadLists() = 0;
  // The launch popup with the "new" picture, for 5 seconds.
  virtual void showNewShortcuts() = 0;
};

struct CommandFileImportPorts {
  FileSystem& files;
  store::ShortcutStore& shortcuts;
  std::function<bool(const std::string& path)> pathValid;
  AnsiToUtf8 ansiToUtf8;
};

// Imports the file at `path` (an existing file). The document is saved once at the end, also when a group
// raises an error, which then goes on to the caller with the groups before it kept. Gives the text of a
// plain message when the file is refused unread (too large), otherwise nothing. A file that cannot be read
// raises vandrel::Error.
std::optional<std::string> ImportCommandFile(const std::string& path, const CommandFileImportPorts& ports,
                                             ImportWindow& window);

}  // namespace vandrel
