#pragma once
// The program's services over the fakes (app/ProgramServices.h), for the Windows-side tests and the
// panel's figures: every port an in-memory fake, the shortcut store over the in-memory files. Where
// figures are measured, the width of the shortcut list's texts and the collation may be the machine's.

#include <memory>

#include "app/ProgramServices.h"
#include "fakes/CountingShellNotifications.h"
#include "fakes/FakeKeyNames.h"
#include "fakes/FakePower.h"
#include "fakes/FixedClock.h"
#include "fakes/FixedComputerInformation.h"
#include "fakes/FixedFileOrigin.h"
#include "fakes/FixedKnownFolders.h"
#include "fakes/FixedTextWidth.h"
#include "fakes/Latin1CodePage.h"
#include "fakes/LatinCollation.h"
#include "fakes/MemoryDrives.h"
#include "fakes/MemoryEnvironment.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/MemoryRegistry.h"
#include "fakes/MemoryShellLinks.h"
#include "fakes/RecordingShell.h"
#include "fakes/ScriptedDialogs.h"

namespace vandrel::fakes {

struct FakeServices {
  explicit FakeServices(TextWidth* machineTextWidth = nullptr, Collation* machineCollation = nullptr)
      : listTextWidth(machineTextWidth ? *machineTextWidth : textWidth),
        collation(machineCollation ? *machineCollation : latinCollation) {}
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  ProgramServices services() {
    return {.registry = registry,
            .files = sharedFiles,
            .environment = sharedEnvironment,
            .origin = sharedOrigin,
            .knownFolders = knownFolders,
            .keyNames = keyNames,
            .notifications = notifications,
            .drives = drives,
            .links = links,
            .computer = computer,
            .codePage = codePage,
            .listTextWidth = listTextWidth,
            .shell = shell,
            .power = power,
            .dialogs = dialogs,
            .clock = clock,
            .store = shortcuts,
            .paths = paths};
  }

  MemoryRegistry registry;
  // Shared, as the program shares them with its workers.
  std::shared_ptr<MemoryFileSystem> sharedFiles = std::make_shared<MemoryFileSystem>();
  MemoryFileSystem& files = *sharedFiles;
  std::shared_ptr<MemoryEnvironment> sharedEnvironment = std::make_shared<MemoryEnvironment>();
  MemoryEnvironment& environment = *sharedEnvironment;
  std::shared_ptr<FixedFileOrigin> sharedOrigin = std::make_shared<FixedFileOrigin>();
  FixedFileOrigin& origin = *sharedOrigin;
  FixedKnownFolders knownFolders;
  FakeKeyNames keyNames;
  CountingShellNotifications notifications;
  MemoryDrives drives;
  MemoryShellLinks links;
  FixedComputerInformation computer;
  Latin1CodePage codePage;
  FixedTextWidth textWidth{7};
  RecordingShell shell;
  FakePower power;
  ScriptedDialogs dialogs;
  FixedClock clock;
  LatinCollation latinCollation;
  TextWidth& listTextWidth;  // textWidth, unless the machine's was given
  Collation& collation;      // latinCollation, unless the machine's was given
  store::ShortcutStore shortcuts{files, collation};
  ProgramPaths paths;
};

}  // namespace vandrel::fakes
