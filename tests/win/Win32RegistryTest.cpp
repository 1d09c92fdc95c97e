#include <windows.h>
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32ShellNotifications.h"
#include "session/FileTypeRegistration.h"

namespace vandrel::win32 {
namespace {

// Every test works below its own key of HKEY_CURRENT_USER and deletes it afterwards.
class Win32RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = "Software\\VandrelWinTest" + std::to_string(GetCurrentProcessId());
    RegDeleteTreeW(HKEY_CURRENT_USER, wideRoot().c_str());
  }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, wideRoot().c_str()); }
  std::wstring wideRoot() const { return toUtf16(root_); }
  bool keyExists(const std::string& key) {
    HKEY opened;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, toUtf16(key).c_str(), 0, KEY_READ, &opened) != 0) return false;
    RegCloseKey(opened);
    return true;
  }

  std::string root_;
  Win32Registry registry;
};

TEST_F(Win32RegistryTest, WritesReadsAndDeletesStringValues) {
  const std::string key = root_ + "\\Deeper\\Still";
  const std::string text = "C:\\Programme\\J\xC3\xBCrgen\\Vandel.exe";
  registry.writeString(key, "VandrelLocation", text, true);
  registry.writeString(key, "", "default", true);
  registry.writeString(key, "Empty", "", true);
  EXPECT_EQ(registry.readString(key, "vandrellocation"), text);
  EXPECT_EQ(registry.readString(key, ""), "default");
  EXPECT_EQ(registry.readString(key, "Empty"), "");

  const std::string longText(5000, 'x');
  registry.writeString(key, "Long", longText, false);
  EXPECT_EQ(registry.readString(key, "Long"), longText);

  registry.deleteValue(key, "VandrelLocation");
  EXPECT_EQ(registry.readString(key, "VandrelLocation"), std::nullopt);
  registry.deleteValue(key, "VandrelLocation");
  registry.deleteValue(root_ + "\\Missing", "VandrelLocation");
  EXPECT_FALSE(keyExists(root_ + "\\Missing"));
}

TEST_F(Win32RegistryTest, MissingKeysValuesAndNonStringsReadAsNothing) {
  EXPECT_EQ(registry.readString(root_ + "\\Missing", "x"), std::nullopt);
  registry.writeString(root_, "Text", "t", true);
  EXPECT_EQ(registry.readString(root_, "Absent"), std::nullopt);
  HKEY key;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, wideRoot().c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  DWORD number = 7;
  RegSetValueExW(key, L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  RegCloseKey(key);
  EXPECT_EQ(registry.readString(root_, "Number"), std::nullopt);
}

TEST_F(Win32RegistryTest, WritingWithoutCreatingNeedsTheKey) {
  try {
    registry.writeString(root_ + "\\Run", "Vandrel", "x", false);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for 'Vandrel'");
  }
  EXPECT_FALSE(keyExists(root_ + "\\Run"));
}

TEST(Win32FileType, RegistersTheFiveValuesUnderTheUsersClasses) {
  const std::string ext = ".vandrelwintest" + std::to_string(GetCurrentProcessId());
  const std::string type = "VandrelWinTestFile" + std::to_string(GetCurrentProcessId());
  Win32Registry registry;
  Win32ShellNotifications shell;
  RegisterFileType(registry, shell, ext, type, "Test file", "C:\\V\\Vandel.exe", 0, true);
  const std::string classes = "Software\\Classes\\";
  EXPECT_EQ(registry.readString(classes + ext, ""), type);
  EXPECT_EQ(registry.readString(classes + type, ""), "Test file");
  EXPECT_EQ(registry.readString(classes + type + "\\DefaultIcon", ""), "C:\\V\\Vandel.exe,0");
  EXPECT_EQ(registry.readString(classes + type + "\\Shell\\Open", ""), "&Open");
  EXPECT_EQ(registry.readString(classes + type + "\\Shell\\Open\\Command", ""),
            "\"C:\\V\\Vandel.exe\" \"%1\"");

  RegDeleteTreeW(HKEY_CURRENT_USER, toUtf16(classes + ext).c_str());
  RegDeleteTreeW(HKEY_CURRENT_USER, toUtf16(classes + type).c_str());
}

}  // namespace
}  // namespace vandrel::win32
