#include "app/Win32Services.h"

#include "platform/win32/FontDescription.h"

namespace vandrel {

// The shortcut list's detail lines are Arial 8 pt.
Win32Services::Win32Services() : listTextWidth_(win32::FontDescription{"Arial", 11, FW_NORMAL}) {}

ProgramServices Win32Services::services() {
  return {.registry = registry_,
          .files = files_,
          .environment = environment_,
          .origin = origin_,
          .knownFolders = knownFolders_,
          .keyNames = keyNames_,
          .notifications = notifications_,
          .drives = drives_,
          .links = links_,
          .computer = computer_,
          .codePage = codePage_,
          .listTextWidth = listTextWidth_,
          .shell = shell_,
          .power = power_,
          .dialogs = dialogs_,
          .clock = clock_,
          .store = store_,
          .paths = paths_};
}

}  // namespace vandrel
