#include <gtest/gtest.h>

#include "fakes/FixedKnownFolders.h"
#include "platform/LogPlace.h"

namespace vandrel {
namespace {

TEST(LogPlace, IsTheLocalFolderAndNamesTheDataFolderAsTheProgramsOwn) {
  fakes::FixedKnownFolders folders("C:\\Users\\me\\AppData\\Roaming", "C:\\Windows\\system32",
                                   "C:\\Users\\me\\AppData\\Local");
  const LogPlace place = LogPlaceOf(folders);
  EXPECT_EQ(place.folder, "C:\\Users\\me\\AppData\\Local\\Vandrel1.0\\");
  EXPECT_EQ(place.ownFolders, (std::vector<std::string>{"C:\\Users\\me\\AppData\\Local\\Vandrel1.0\\",
                                                        "C:\\Users\\me\\AppData\\Roaming\\Vandrel1.0\\"}));
}

// A folder the system cannot name is no folder of the program's: not the root of the current drive.
TEST(LogPlace, UnknownFoldersGiveNowhere) {
  fakes::FixedKnownFolders folders("", "C:\\Windows\\system32", "");
  const LogPlace place = LogPlaceOf(folders);
  EXPECT_EQ(place.folder, "");
  EXPECT_TRUE(place.ownFolders.empty());
}

}  // namespace
}  // namespace vandrel
