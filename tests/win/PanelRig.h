#pragma once
// The manager panel over in-memory ports: a store on in-memory files, links, computer facts, the
// Latin-1 code page and a recording shell, with the data folder set as start-up sets it.

#include <gtest/gtest.h>

#include <memory>

#include "WindowTesting.h"
#include "fakes/FixedClock.h"
#include "fakes/FixedComputerInformation.h"
#include "fakes/FixedTextWidth.h"
#include "fakes/Latin1CodePage.h"
#include "fakes/LatinCollation.h"
#include "fakes/MemoryEnvironment.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/MemoryShellLinks.h"
#include "fakes/RecordingShell.h"
#include "panel/window/TForm1.h"

namespace vandrel::testing {

struct PanelPorts {
  PanelPorts() {
    paths.DataDir = "C:\\data\\";
    paths.ProgramDir = "C:\\vandrel\\";
  }
  PanelServices services() {
    return {shortcuts, sharedFiles, links,     computer,          codePage,
            shell,     paths,       textWidth, sharedEnvironment, clock};
  }

  // Shared, as the pages share them with their workers.
  std::shared_ptr<fakes::MemoryFileSystem> sharedFiles = std::make_shared<fakes::MemoryFileSystem>();
  fakes::MemoryFileSystem& files = *sharedFiles;
  fakes::FixedTextWidth textWidth{7};
  fakes::LatinCollation collation;
  store::ShortcutStore shortcuts{files, collation};
  fakes::MemoryShellLinks links;
  fakes::FixedComputerInformation computer;
  fakes::Latin1CodePage codePage;
  fakes::RecordingShell shell;
  ProgramPaths paths;
  std::shared_ptr<fakes::MemoryEnvironment> sharedEnvironment = std::make_shared<fakes::MemoryEnvironment>();
  fakes::MemoryEnvironment& environment = *sharedEnvironment;
  fakes::FixedClock clock;
};

// A test with the panel made over those ports on the locked desktop.
class PanelTest : public ::testing::Test {
 protected:
  DesktopLock desktop;
  PanelPorts ports;
  std::unique_ptr<TForm1> panelWindow = Made(TForm1::Create(nullptr, ports.services()));
  TForm1& panel = *panelWindow;
};

}  // namespace vandrel::testing
