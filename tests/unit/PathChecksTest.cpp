#include <gtest/gtest.h>

#include "fakes/MemoryDrives.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/MemoryShellLinks.h"
#include "platform/Error.h"
#include "store/PathChecks.h"

namespace vandrel::store {

TEST(PathValid, AcceptsExistingPathsDriveRootsAndAddresses) {
  fakes::MemoryFileSystem files;
  files.files = {{"C:\\data\\app.exe", ""}, {"ww.x", ""}};
  files.folders = {"C:\\data", "D:"};
  files.unreachable = {{"\\\\server\\gone\\app.exe", "The network path was not found"}};
  const struct {
    const char* path;
    bool valid;
  } cases[] = {
      {"C:\\data\\app.exe", true},
      {"C:\\data", true},
      {"C:\\data\\missing.exe", false},
      {"C:\\", true},
      {"Q:\\", true},         // a drive root counts whether or not the drive exists
      {"\xC3\x84:\\", true},  // the first character may be any one character
      {"ab:\\", false},
      {"C:/", false},
      {"C:", false},  // two characters: only an existing folder or file makes it valid
      {"D:", true},
      {"HTTP://x", true},
      {"http://", true},
      {"http:/x", false},
      {"https://x", true},
      {"HTTPS://x", true},
      {"https:/x", false},
      {"https//x", false},
      {"Ftp://host", true},
      {"ftp:x", false},
      {"WWW.x", true},
      {"www", false},                        // shorter than the prefix
      {"ww.x", true},                        // not an address, but it exists as a file
      {"\\\\server\\gone\\app.exe", false},  // cannot be examined: nothing to open, and no error
      {"ww.y", false},
      {" www.x", false},  // not trimmed
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(PathValid(files, c.path), c.valid) << '"' << c.path << '"';
}

TEST(DiskInDrive, AsksForTheUpperCaseLetter) {
  fakes::MemoryDrives drives;
  drives.withMedium = {'A', 'C', 'Z'};
  const struct {
    char letter;
    bool hasMedium;
  } cases[] = {{'c', true}, {'C', true}, {'a', true}, {'z', true}, {'Z', true}, {'q', false}, {'Q', false}};
  for (const auto& c : cases) EXPECT_EQ(DiskInDrive(drives, c.letter), c.hasMedium) << c.letter;
  EXPECT_EQ(drives.asked, "CCAZZQQ");
}

TEST(DiskInDrive, RefusesWhatIsNotALetterWithoutAskingTheDrive) {
  fakes::MemoryDrives drives;
  // Neighbours of the letter ranges, a digit, and the lead byte of a non-ASCII letter.
  for (char c : {'1', '@', '[', '`', '{', ':', '\0', '\xC3'}) {
    try {
      DiskInDrive(drives, c);
      ADD_FAILURE() << "no error for character " << int(c);
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), "Not a valid drive ID");
    }
  }
  EXPECT_EQ(drives.asked, "");
}

TEST(GetTarget, ReadsOnlyPathsWithALinkExtension) {
  fakes::MemoryShellLinks links;
  links.targets = {{"D:\\Desk\\App.Lnk", "C:\\Apps\\app.exe"}, {"D:\\Desk\\B.LNK", "C:\\b.exe"}};
  const struct {
    const char* path;
    const char* result;
    bool readsLink;
  } cases[] = {
      {"D:\\notes.txt", "D:\\notes.txt", false},
      {"D:\\Desk\\App.Lnk", "C:\\Apps\\app.exe", true},
      {"D:\\Desk\\B.LNK", "C:\\b.exe", true},
      {"D:\\Desk\\broken.lnk", "", true},  // unreadable: empty
      {"D:\\Desk\\.lnk", "", true},
      {"D:\\a.lnk\\file", "D:\\a.lnk\\file", false},  // the dot belongs to a folder
      {"D:\\a.lnk\\file.txt", "D:\\a.lnk\\file.txt", false},
      {"D:\\App.lnk.txt", "D:\\App.lnk.txt", false},
      {"D:\\App.lnkx", "D:\\App.lnkx", false},
      {"D:\\Desk\\lnk", "D:\\Desk\\lnk", false},
  };
  for (const auto& c : cases) {
    links.read.clear();
    EXPECT_EQ(GetTarget(links, c.path), c.result) << c.path;
    EXPECT_EQ(links.read.size(), c.readsLink ? 1u : 0u) << c.path;
  }
}

}  // namespace vandrel::store
