#include <gtest/gtest.h>

#include "StoreRig.h"
#include "commandbar/StoreCommandLookups.h"
#include "fakes/FixedKnownFolders.h"
#include "fakes/MemoryDrives.h"

namespace vandrel {
namespace {

// The interpreter over the real store and path checks: the shortcut's own words, paths and drives.
TEST(StoreCommandLookups, CarriesTheStoreAndPathChecksIntoTheRules) {
  store::testing::StoreRig rig({{"C:\\Tools\\np.exe", "/x", {"Np"}}, {"C:\\Gone.exe", "", {"gone"}}});
  rig.files.files["C:\\Tools\\np.exe"] = "";
  rig.files.folders.insert("e:");
  fakes::MemoryDrives drives;
  drives.withMedium = {'E'};
  fakes::FixedKnownFolders knownFolders;
  StoreCommandLookups lookups(rig.store, rig.files, drives, knownFolders);

  Command shortcut = InterpretCommand("np", lookups, SearchHosts{});
  EXPECT_EQ(shortcut.shell, (ShellRequest{"C:\\Tools\\np.exe", "/x"}));

  EXPECT_EQ(InterpretCommand("gone", lookups, SearchHosts{}).action, CommandAction::RefusePath);

  Command drive = InterpretCommand("e:", lookups, SearchHosts{});
  EXPECT_EQ(drive.shell, (ShellRequest{"e:", ""}));
  EXPECT_EQ(drive.iconPath, "e:\\");
  EXPECT_EQ(drives.asked, "E");

  EXPECT_EQ(InterpretCommand("\\c", lookups, SearchHosts{}).shell->file,
            "C:\\windows\\system32\\rundll32.exe");
}

}  // namespace
}  // namespace vandrel
