#include <windows.h>
#include <gtest/gtest.h>

#include "platform/win32/Utf16.h"
#include "platform/win32/Win32KnownFolders.h"

namespace vandrel::win32 {
namespace {

TEST(Win32KnownFolders, FindsTheRoamingAndTheLocalApplicationDataFolders) {
  Win32KnownFolders folders;
  const std::string roaming = folders.roamingAppData();
  const std::string local = folders.localAppData();
  EXPECT_NE(roaming, local);
  for (const std::string& folder : {roaming, local}) {
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '\\');
    DWORD attributes = GetFileAttributesW(toUtf16(folder).c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << folder;
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY) << folder;
  }
}

}  // namespace
}  // namespace vandrel::win32
