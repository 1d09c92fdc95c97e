#include <windows.h>
#include <gtest/gtest.h>

#include "platform/win32/Utf16.h"
#include "platform/win32/Win32KnownFolders.h"

namespace vandrel::win32 {
namespace {

TEST(Win32KnownFolders, FindsTheRoamingApplicationDataFolder) {
  std::string folder = Win32KnownFolders().roamingAppData();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  DWORD attributes = GetFileAttributesW(toUtf16(folder).c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace
}  // namespace vandrel::win32
