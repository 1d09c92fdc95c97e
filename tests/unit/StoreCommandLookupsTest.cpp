#include <gtest/gtest.h>

#include "StoreRig.h"
#include "commandbar/StoreCommandLookups.h"
#include "fakes/FixedKnownFolders.h"
#include "fakes/MemoryClipboard.h"
#include "fakes/MemoryDrives.h"
#include "fakes/MemoryEnvironment.h"

namespace vandrel {
namespace {

// The interpreter over the real store and path checks: the shortcut's own words, paths and drives, the
// environment and the clipboard.
TEST(StoreCommandLookups, CarriesTheStoreAndPathChecksIntoTheRules) {
  store::testing::StoreRig rig({{"C:\\Tools\\np.exe", "/x", {"Np"}},
                                {"C:\\Gone.exe", "", {"gone"}},
                                {"%TOOLS%\\say.exe", "{clipboard}", {"say"}}});
  rig.files.files["C:\\Tools\\np.exe"] = "";
  rig.files.files["D:\\t\\say.exe"] = "";
  rig.files.folders.insert("e:");
  fakes::MemoryDrives drives;
  drives.withMedium = {'E'};
  fakes::FixedKnownFolders knownFolders;
  fakes::MemoryEnvironment environment;
  environment.variables["TOOLS"] = "D:\\t";
  fakes::MemoryClipboard clipboard;
  clipboard.contents = "hi there";
  StoreCommandLookups lookups(rig.store, {rig.files, drives, knownFolders, environment, clipboard});

  Command shortcut = InterpretCommand("np", lookups, SearchHosts{});
  EXPECT_EQ(shortcut.shell, (ShellRequest{"C:\\Tools\\np.exe", "/x"}));

  EXPECT_EQ(InterpretCommand("gone", lookups, SearchHosts{}).action, CommandAction::RefusePath);
  EXPECT_EQ(InterpretCommand("say", lookups, SearchHosts{}).shell,
            (ShellRequest{"D:\\t\\say.exe", "\"hi there\""}));

  Command drive = InterpretCommand("e:", lookups, SearchHosts{});
  EXPECT_EQ(drive.shell, (ShellRequest{"e:", ""}));
  EXPECT_EQ(drive.iconPath, "e:\\");
  EXPECT_EQ(drives.asked, "E");

  EXPECT_EQ(InterpretCommand("\\c", lookups, SearchHosts{}).shell->file,
            "C:\\windows\\system32\\rundll32.exe");
}

}  // namespace
}  // namespace vandrel
