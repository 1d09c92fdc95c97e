// The path checks against the real file system, drives and shell links.
#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>
#include <shlobj.h>
#include <wrl/client.h>

#include "TempFolder.h"
#include "platform/win32/ComApartment.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Drives.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32ShellLinks.h"
#include "store/PathChecks.h"

namespace vandrel::win32 {

using store::DiskInDrive;
using store::GetTarget;
using store::PathValid;

TEST(PathValidOnWindows, AcceptsARealFileAndFolder) {
  TempFolder folder;
  folder.write("app.exe", "MZ");
  Win32FileSystem files;
  EXPECT_TRUE(PathValid(files, folder.path("app.exe")));
  EXPECT_TRUE(PathValid(files, folder.path()));
  EXPECT_FALSE(PathValid(files, folder.path("missing.exe")));
}

class DiskInDriveOnWindows : public ::testing::Test {
 protected:
  // A mode of our own, so that restoring a default instead of the previous mode shows.
  void SetUp() override { outerMode_ = SetErrorMode(SEM_NOOPENFILEERRORBOX); }
  void TearDown() override { SetErrorMode(outerMode_); }

  static char letterWithoutDrive() {
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'Z'; letter >= 'D'; --letter) {
      if (!(drives & (1u << (letter - 'A')))) return letter;
    }
    return '\0';
  }

  Win32Drives drives;

 private:
  UINT outerMode_ = 0;
};

TEST_F(DiskInDriveOnWindows, SystemDriveHoldsAMedium) {
  EXPECT_TRUE(DiskInDrive(drives, 'C'));
  EXPECT_TRUE(DiskInDrive(drives, 'c'));
  EXPECT_EQ(GetErrorMode(), static_cast<UINT>(SEM_NOOPENFILEERRORBOX));
}

TEST_F(DiskInDriveOnWindows, ALetterWithoutADriveGivesFalseAndRestoresTheErrorMode) {
  const char letter = letterWithoutDrive();
  ASSERT_NE(letter, '\0') << "every drive letter is in use";
  EXPECT_FALSE(DiskInDrive(drives, letter));
  EXPECT_EQ(GetErrorMode(), static_cast<UINT>(SEM_NOOPENFILEERRORBOX));
}

class GetTargetOnWindows : public ::testing::Test {
 protected:
  // Made the way the shell makes a shortcut to a program with arguments.
  void makeLink(const std::string& linkPath, const std::string& target, const wchar_t* arguments) {
    Microsoft::WRL::ComPtr<IShellLinkW> link;
    ASSERT_HRESULT_SUCCEEDED(
        CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link)));
    ASSERT_HRESULT_SUCCEEDED(link->SetPath(toUtf16(target).c_str()));
    ASSERT_HRESULT_SUCCEEDED(link->SetArguments(arguments));
    ASSERT_HRESULT_SUCCEEDED(link->SetWorkingDirectory(toUtf16(folder.path()).c_str()));
    Microsoft::WRL::ComPtr<IPersistFile> file;
    ASSERT_HRESULT_SUCCEEDED(link.As(&file));
    ASSERT_HRESULT_SUCCEEDED(file->Save(toUtf16(linkPath).c_str(), TRUE));
  }

  ComApartment com;
  // Wine keeps a loaded link's path in the ANSI code page only (CJK letters read back as "?"), where
  // Windows reads it from the link's item list; so the names stay within Western European letters here.
  TempFolder folder{L"vandrel li\u00e9n"};
  Win32ShellLinks links;
};

TEST_F(GetTargetOnWindows, GivesTheLinksTargetWithoutItsArguments) {
  const std::string target = folder.path(
      "\xC3\xA9"
      "diteur.exe");
  folder.write(
      "\xC3\xA9"
      "diteur.exe",
      "MZ");
  const std::string link = folder.path("App.Lnk");
  makeLink(link, target, L"--open \"C:\\list.txt\"");
  EXPECT_EQ(GetTarget(links, link), target);
}

TEST_F(GetTargetOnWindows, AnUnreadableLinkGivesAnEmptyPath) {
  folder.write("x.lnk", "these bytes are not a shell link");
  EXPECT_EQ(GetTarget(links, folder.path("x.lnk")), "");
  EXPECT_EQ(GetTarget(links, folder.path("missing.lnk")), "");
}

}  // namespace vandrel::win32
