#include <gtest/gtest.h>

#include "fakes/CountingShellNotifications.h"
#include "fakes/MemoryRegistry.h"
#include "platform/Error.h"
#include "session/FileTypeRegistration.h"

namespace vandrel {
namespace {

TEST(RegisterFileType, WritesTheFiveDefaultValuesForTheUserThenNotifies) {
  fakes::MemoryRegistry registry;
  fakes::CountingShellNotifications shell;
  RegisterFileType(registry, shell, ".rcf", "VandrelCommandFile", "Vandrel command file", "C:\\V\\Vandel.exe",
                   0, true);
  EXPECT_EQ(registry.writes, (std::vector<std::string>{
                                 "Software\\Classes\\.rcf\\",
                                 "Software\\Classes\\VandrelCommandFile\\",
                                 "Software\\Classes\\VandrelCommandFile\\DefaultIcon\\",
                                 "Software\\Classes\\VandrelCommandFile\\Shell\\Open\\",
                                 "Software\\Classes\\VandrelCommandFile\\Shell\\Open\\Command\\",
                             }));
  EXPECT_EQ(registry.readString("Software\\Classes\\.rcf", ""), "VandrelCommandFile");
  EXPECT_EQ(registry.readString("Software\\Classes\\VandrelCommandFile", ""), "Vandrel command file");
  EXPECT_EQ(registry.readString("Software\\Classes\\VandrelCommandFile\\DefaultIcon", ""),
            "C:\\V\\Vandel.exe,0");
  EXPECT_EQ(registry.readString("Software\\Classes\\VandrelCommandFile\\Shell\\Open", ""), "&Open");
  EXPECT_EQ(registry.readString("Software\\Classes\\VandrelCommandFile\\Shell\\Open\\Command", ""),
            "\"C:\\V\\Vandel.exe\" \"%1\"");
  EXPECT_EQ(shell.count, 1);

  RegisterFileType(registry, shell, ".x", "T", "D", "p.exe", 3, false);
  EXPECT_EQ(registry.readString("Software\\Classes\\T\\DefaultIcon", ""), "p.exe,3");
  EXPECT_EQ(shell.count, 1);
}

TEST(RegisterFileType, StopsAtAFailedWriteWithoutNotifying) {
  fakes::MemoryRegistry registry;
  registry.failingValues = {""};
  fakes::CountingShellNotifications shell;
  EXPECT_THROW(RegisterFileType(registry, shell, ".rcf", "T", "D", "p.exe", 0, true), Error);
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_EQ(shell.count, 0);
}

}  // namespace
}  // namespace vandrel
