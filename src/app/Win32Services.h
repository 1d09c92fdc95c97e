#pragma once
// The program's own services: the ports' Windows implementations, the shell, and the shortcut store over
// the files, with the paths start-up sets. Made once, in the program entry, before any window.

#include <memory>

#include "app/ProgramServices.h"
#include "platform/LocalFolder.h"
#include "platform/ui/Win32Dialogs.h"
#include "platform/ui/Win32Shell.h"
#include "platform/win32/GdiTextWidth.h"
#include "platform/win32/Win32AnsiCodePage.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Collation.h"
#include "platform/win32/Win32ComputerInformation.h"
#include "platform/win32/Win32Drives.h"
#include "platform/win32/Win32Environment.h"
#include "platform/win32/Win32FileOrigin.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32KeyNames.h"
#include "platform/win32/Win32KnownFolders.h"
#include "platform/win32/Win32Power.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32ShellLinks.h"
#include "platform/win32/Win32ShellNotifications.h"

namespace vandrel {

class Win32Services {
 public:
  Win32Services();
  Win32Services(const Win32Services&) = delete;
  Win32Services& operator=(const Win32Services&) = delete;

  ProgramServices services();

 private:
  win32::Win32Registry registry_;
  win32::Win32KnownFolders knownFolders_;
  // Shared with the workers that a share that does not answer may keep past the end of the program.
  const std::shared_ptr<win32::Win32FileSystem> files_ =
      std::make_shared<win32::Win32FileSystem>(SaveLockFolderOf(knownFolders_));
  const std::shared_ptr<win32::Win32Environment> environment_ = std::make_shared<win32::Win32Environment>();
  const std::shared_ptr<win32::Win32FileOrigin> origin_ = std::make_shared<win32::Win32FileOrigin>();
  win32::Win32KeyNames keyNames_;
  win32::Win32ShellNotifications notifications_;
  win32::Win32Drives drives_;
  win32::Win32ShellLinks links_;
  win32::Win32ComputerInformation computer_;
  win32::Win32AnsiCodePage codePage_;
  win32::GdiTextWidth listTextWidth_;
  ui::Win32Shell shell_;
  win32::Win32Power power_;
  ui::Win32Dialogs dialogs_;
  win32::Win32Clock clock_;
  win32::Win32Collation collation_;
  store::ShortcutStore store_{*files_, collation_};
  ProgramPaths paths_;
};

}  // namespace vandrel
