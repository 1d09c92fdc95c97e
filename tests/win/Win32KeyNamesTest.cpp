#include <windows.h>
#include <gtest/gtest.h>

#include "commandbar/HotKey.h"
#include "platform/win32/Win32KeyNames.h"

namespace vandrel::win32 {
namespace {

TEST(Win32KeyNames, NamesKeysAsTheLayoutDoes) {
  Win32KeyNames names;
  wchar_t expected[64];
  // The layout's own answer for the F5 key's scan code, to compare against.
  ASSERT_GT(GetKeyNameTextW(static_cast<LONG>(MapVirtualKeyW(VK_F5, MAPVK_VK_TO_VSC) << 16), expected, 64),
            0);
  EXPECT_EQ(names.nameOf(VK_F5), std::string(expected, expected + wcslen(expected)));
  EXPECT_FALSE(names.nameOf(VK_OEM_COMMA).empty());
  EXPECT_NE(names.nameOf(VK_DIVIDE), "");
  EXPECT_EQ(names.nameOf(0xFF), "");
}

TEST(Win32KeyNames, LowerCasesBeyondAToZ) {
  Win32KeyNames names;
  EXPECT_EQ(names.lowerCase("Num Lock \xC3\x9C\xC3\x84"), "num lock \xC3\xBC\xC3\xA4");
}

TEST(Win32KeyNames, LayoutNamesReachHotKeyFromText) {
  Win32KeyNames names;
  std::string comma = names.nameOf(VK_OEM_COMMA);
  ASSERT_FALSE(comma.empty());
  HotKey key = HotKeyFromText("ctrl+" + names.lowerCase(comma), names);
  EXPECT_TRUE(key.ctrl);
  // Another code may carry the same name earlier in the table; the first one is taken.
  EXPECT_LE(key.virtualKey, static_cast<unsigned>(VK_OEM_COMMA));
  EXPECT_EQ(names.nameOf(key.virtualKey), comma);
}

}  // namespace
}  // namespace vandrel::win32
