#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "TempFolder.h"
#include "platform/Error.h"
#include "platform/TemporaryName.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32FileSystem.h"

namespace vandrel::win32 {

namespace {

const char kDiary[] = "\xE6\x97\xA5\xE8\xA8\x98 \xC3\xA4.txt";

std::string errorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& e) {
    return e.what();
  }
  return "<no error>";
}

}  // namespace

class Win32FileSystemTest : public ::testing::Test {
 protected:
  TempFolder folder;
  Win32FileSystem files;
};

TEST_F(Win32FileSystemTest, ReadsEveryByteFromNonAsciiPaths) {
  std::string bytes("a\0b\r\n\xFF", 6);
  bytes += std::string(200000, 'x');  // more than one read
  folder.write(kDiary, bytes);
  folder.write("empty", "");
  EXPECT_EQ(files.readFile(folder.path(kDiary)), bytes);
  EXPECT_EQ(files.readFile(folder.path("empty")), "");
}

TEST_F(Win32FileSystemTest, MissingFileOrFolderReadsAsNothing) {
  EXPECT_EQ(files.readFile(folder.path("missing.xml")), std::nullopt);
  EXPECT_EQ(files.readFile(folder.path("no folder\\missing.xml")), std::nullopt);
}

TEST_F(Win32FileSystemTest, AFileThatCannotBeReadRaisesTheSystemsReason) {
  const std::string path = folder.path();  // a folder cannot be opened as a file
  EXPECT_EQ(errorText([&] { files.readFile(path); }),
            "Cannot open file \"" + path + "\". " + systemMessage(ERROR_ACCESS_DENIED));
}

// Written through the system as "file:stream", which a file system with streams keeps beside the data
// (and Wine as a file of that name). Only a stream that is not there is absent: one too large, or held
// by a program that shares it with no reader, is told apart.
TEST_F(Win32FileSystemTest, ReadsAStreamOfAFileAndTellsAbsentFromTooLargeFromUnreadable) {
  using Outcome = StreamReading::Outcome;
  const std::string mark = "[ZoneTransfer]\r\nZoneId=3\r\n";
  const std::string browsersMark =
      "[ZoneTransfer]\r\nZoneId=3\r\nHostUrl=https://x.example/" + std::string(70000, 'a') + "\r\n";
  for (const char* name : {kDiary, "browser.rcf", "held.rcf", "plain.rcf"}) folder.write(name, "data");
  folder.write(std::string(kDiary) + ":Zone.Identifier", mark);
  folder.write("browser.rcf:Zone.Identifier", browsersMark);
  folder.write("held.rcf:Zone.Identifier", mark);
  FileHandle held(CreateFileW(toUtf16(folder.path("held.rcf:Zone.Identifier")).c_str(), GENERIC_READ, 0,
                              nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held) << systemMessage(GetLastError());
  const struct {
    const char* file;
    std::uint64_t limit;
    StreamReading reading;
  } cases[] = {
      {kDiary, 1024, {Outcome::Read, mark}},
      {kDiary, mark.size(), {Outcome::Read, mark}},
      {kDiary, mark.size() - 1, {Outcome::TooLarge, {}}},
      {"browser.rcf", 64 * 1024, {Outcome::TooLarge, {}}},
      {"browser.rcf", 1 << 20, {Outcome::Read, browsersMark}},
      {"held.rcf", 1024, {Outcome::Unreadable, {}}},
      {"plain.rcf", 1024, {Outcome::Absent, {}}},
      {"missing.rcf", 1024, {Outcome::Absent, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.limit));
    const StreamReading reading = files.readStream(folder.path(c.file), "Zone.Identifier", c.limit);
    EXPECT_EQ(reading.outcome, c.reading.outcome);
    EXPECT_EQ(reading.bytes, c.reading.bytes);
  }
  EXPECT_EQ(files.readFile(folder.path(kDiary)), "data");
}

TEST_F(Win32FileSystemTest, ReplaceCreatesANewFileAndLeavesNothingElse) {
  files.replaceFile(folder.path(kDiary), "<vandel/>", true);
  EXPECT_EQ(folder.contents(kDiary), "<vandel/>");
  EXPECT_EQ(folder.names(), (std::set<std::string>{kDiary}));
}

TEST_F(Win32FileSystemTest, ReplaceKeepsTheReplacedVersionAsBak) {
  folder.write("commands.xml", "first");
  files.replaceFile(folder.path("commands.xml"), "second", true);
  EXPECT_EQ(folder.contents("commands.xml"), "second");
  EXPECT_EQ(folder.contents("commands.xml.bak"), "first");
  files.replaceFile(folder.path("commands.xml"), "third", true);
  EXPECT_EQ(folder.contents("commands.xml"), "third");
  EXPECT_EQ(folder.contents("commands.xml.bak"), "second");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"commands.xml", "commands.xml.bak"}));
}

TEST_F(Win32FileSystemTest, ReplaceWithoutBackupLeavesNoOtherFile) {
  folder.write("notes.txt", "old notes");
  files.replaceFile(folder.path("notes.txt"), "new notes", false);
  EXPECT_EQ(folder.contents("notes.txt"), "new notes");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"notes.txt"}));
}

TEST_F(Win32FileSystemTest, AFailedReplaceLeavesTheOldFileWholeAndRaisesTheReason) {
  const struct {
    const char* what;
    std::function<FileHandle(const std::wstring&)> resist;  // keeps the target from being replaced
    DWORD error;
  } cases[] = {
      {"held open without delete sharing",
       [](const std::wstring& path) {
         return FileHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr));
       },
       ERROR_ACCESS_DENIED},
      {"read-only",
       [](const std::wstring& path) {
         SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
         return FileHandle();
       },
       ERROR_ACCESS_DENIED},
  };
  for (const auto& c : cases) {
    for (bool keepBackup : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (keepBackup ? ", keeping a backup" : ""));
      TempFolder here;
      here.write("commands.xml", "old");
      const std::string path = here.path("commands.xml");
      {
        const FileHandle holder = c.resist(toUtf16(path));
        EXPECT_EQ(errorText([&] { files.replaceFile(path, "new", keepBackup); }),
                  "Cannot create file \"" + path + "\". " + systemMessage(c.error));
      }
      EXPECT_EQ(here.contents("commands.xml"), "old");
      // A second name of a file held open cannot be removed: only one of ours, which start-up clears away.
      std::set<std::string> names = here.names();
      std::erase_if(names,
                    [](const std::string& name) { return IsTemporaryNameOf(name, "commands.xml.bak"); });
      EXPECT_EQ(names, (std::set<std::string>{"commands.xml"}));
    }
  }
}

TEST_F(Win32FileSystemTest, ReplaceInAMissingFolderRaisesTheReason) {
  const std::string path = folder.path("gone\\commands.xml");
  EXPECT_EQ(errorText([&] { files.replaceFile(path, "new", true); }),
            "Cannot create file \"" + path + "\". " + systemMessage(ERROR_PATH_NOT_FOUND));
  EXPECT_TRUE(folder.names().empty());
}

TEST_F(Win32FileSystemTest, AFolderInTheWayIsReportedAndLeftAlone) {
  files.createFolder(folder.path("commands.xml"));
  const std::string path = folder.path("commands.xml");
  EXPECT_EQ(errorText([&] { files.replaceFile(path, "new", true); }),
            "Cannot create file \"" + path + "\". A folder has that name");
  EXPECT_TRUE(files.folderExists(path));
  EXPECT_EQ(folder.names(), (std::set<std::string>{"commands.xml"}));
}

TEST_F(Win32FileSystemTest, AFolderDeeperThanMaxPathWorksLikeAnyOther) {
  const std::string deep = folder.path(std::string(150, 'd')) + "\\" + std::string(150, 'e') + "\\";
  files.createFolder(deep.substr(0, deep.size() - 152));
  files.createFolder(deep);
  const std::string path = deep + "commands.xml";
  ASSERT_GT(path.size(), 300u);
  files.replaceFile(path, "first", true);
  files.replaceFile(path, "second", true);
  EXPECT_EQ(files.readFile(path), "second");
  EXPECT_EQ(files.readFile(path + ".bak"), "first");
  std::set<std::string> listed;
  for (const FolderEntry& entry : files.listFolder(deep)) listed.insert(entry.name);
  EXPECT_EQ(listed, (std::set<std::string>{"commands.xml", "commands.xml.bak"}));
  EXPECT_TRUE(files.removeFile(path + ".bak"));
  EXPECT_FALSE(files.fileExists(path + ".bak"));
  EXPECT_FALSE(files.removeFile(path + ".bak"));

  // The temporary folder's own clean-up does not reach this deep.
  EXPECT_TRUE(files.removeFile(path));
  for (const std::string& level : {deep, deep.substr(0, deep.size() - 152)})
    EXPECT_TRUE(RemoveDirectoryW(extendedLengthPath(level)->c_str())) << level;
}

TEST_F(Win32FileSystemTest, AFileAboveTheSizeLimitIsRefusedUnread) {
  folder.write("commands.xml", std::string(2048, 'x'));
  const std::string path = folder.path("commands.xml");
  EXPECT_EQ(files.readFile(path, 2048), std::string(2048, 'x'));
  EXPECT_EQ(errorText([&] { files.readFile(path, 2047); }),
            "Cannot open file \"" + path + "\". " + FileTooLargeReason(2047));
}

TEST_F(Win32FileSystemTest, TellsFilesFromFolders) {
  folder.write(kDiary, "x");
  const struct {
    std::string path;
    bool file, isFolder;
  } cases[] = {
      {folder.path(kDiary), true, false},
      {folder.path(), false, true},
      {folder.path("missing"), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files.fileExists(c.path), c.file) << c.path;
    EXPECT_EQ(files.folderExists(c.path), c.isFolder) << c.path;
  }
}

// Only a path that is not there is absent: one that cannot be examined must not be taken for missing, or
// a new file would be written where the user's may be.
TEST_F(Win32FileSystemTest, OnlyAPathThatIsNotThereIsAbsent) {
  folder.write("a.txt", "x");
  for (const std::string& path : {folder.path("missing"), folder.path("gone\\missing"),
                                  folder.path("a.txt\\child")}) {  // a file where a folder should be
    SCOPED_TRACE(path);
    EXPECT_FALSE(files.fileExists(path));
    EXPECT_FALSE(files.folderExists(path));
    EXPECT_EQ(files.fileSize(path), std::nullopt);
    EXPECT_EQ(files.readFile(path), std::nullopt);
    EXPECT_EQ(files.probePath(path), PathEntry::Nothing);
    EXPECT_TRUE(files.listFolder(path).empty());
  }
  const std::string invalid = folder.path("what?.txt");
  const std::string reason = "Cannot reach \"" + invalid + "\". " + systemMessage(ERROR_INVALID_NAME);
  EXPECT_EQ(errorText([&] { files.fileExists(invalid); }), reason);
  EXPECT_EQ(errorText([&] { files.folderExists(invalid); }), reason);
  EXPECT_EQ(errorText([&] { files.fileSize(invalid); }), reason);
  EXPECT_EQ(errorText([&] { files.listFolder(invalid); }),
            "Cannot list the folder \"" + invalid + "\". " + systemMessage(ERROR_INVALID_NAME));
  EXPECT_EQ(errorText([&] { files.readFile(invalid); }),
            "Cannot open file \"" + invalid + "\". " + systemMessage(ERROR_INVALID_NAME));
  EXPECT_EQ(errorText([&] { files.replaceFile(invalid, "new", true); }),
            "Cannot create file \"" + invalid + "\". " + systemMessage(ERROR_INVALID_NAME));
  // A typed line or a shortcut's target is only asked whether there is something to open.
  EXPECT_EQ(files.probePath(invalid), PathEntry::Nothing);
  EXPECT_EQ(files.probePath(folder.path("a.txt")), PathEntry::File);
  EXPECT_EQ(files.probePath(folder.path()), PathEntry::Folder);
}

TEST_F(Win32FileSystemTest, PutNewFileNeverReplacesWhatHasTheName) {
  const std::string path = folder.path("commands.xml");
  files.putNewFile(path, "<vandel/>");
  EXPECT_EQ(folder.contents("commands.xml"), "<vandel/>");
  files.createFolder(folder.path("notes.txt"));
  for (const char* taken : {"commands.xml", "notes.txt"}) {
    SCOPED_TRACE(taken);
    EXPECT_EQ(errorText([&] { files.putNewFile(folder.path(taken), "new"); }),
              "Cannot create file \"" + folder.path(taken) + "\". " + systemMessage(ERROR_ALREADY_EXISTS));
  }
  EXPECT_EQ(folder.contents("commands.xml"), "<vandel/>");
  EXPECT_TRUE(files.folderExists(folder.path("notes.txt")));
  EXPECT_EQ(folder.names(), (std::set<std::string>{"commands.xml", "notes.txt"}));
}

TEST_F(Win32FileSystemTest, RenameIfAbsentLeavesATakenNameAlone) {
  folder.write("commands.xml", "damaged");
  folder.write("kept", "earlier");
  EXPECT_FALSE(files.renameIfAbsent(folder.path("commands.xml"), folder.path("kept")));
  EXPECT_TRUE(files.renameIfAbsent(folder.path("commands.xml"), folder.path(kDiary)));
  EXPECT_EQ(folder.names(), (std::set<std::string>{"kept", kDiary}));
  EXPECT_EQ(folder.contents("kept"), "earlier");
  EXPECT_EQ(folder.contents(kDiary), "damaged");
  EXPECT_EQ(
      errorText([&] { files.renameIfAbsent(folder.path("commands.xml"), folder.path("other")); }),
      "Cannot rename file \"" + folder.path("commands.xml") + "\". " + systemMessage(ERROR_FILE_NOT_FOUND));
}

TEST_F(Win32FileSystemTest, CreatesOneFolderLevelAndIgnoresFailure) {
  files.createFolder(folder.path(kDiary));
  EXPECT_TRUE(files.folderExists(folder.path(kDiary)));
  files.createFolder(folder.path(kDiary));  // already there
  files.createFolder(folder.path("a\\b"));  // two levels: nothing
  EXPECT_FALSE(files.folderExists(folder.path("a")));
}

TEST_F(Win32FileSystemTest, CopiesOnlyWhenTheTargetIsAbsent) {
  folder.write("structure.xsd", "shipped");
  files.copyFileIfAbsent(folder.path("structure.xsd"), folder.path(kDiary));
  EXPECT_EQ(folder.contents(kDiary), "shipped");
  folder.write("structure.xsd", "newer");
  files.copyFileIfAbsent(folder.path("structure.xsd"), folder.path(kDiary));
  EXPECT_EQ(folder.contents(kDiary), "shipped");
  files.copyFileIfAbsent(folder.path("missing"), folder.path("other"));
  EXPECT_FALSE(files.fileExists(folder.path("other")));
}

TEST_F(Win32FileSystemTest, AFilesIdentityChangesWithAWriteInPlaceOrAnotherFileInItsPlace) {
  EXPECT_EQ(files.fileIdentity(folder.path("missing")), std::nullopt);
  files.createFolder(folder.path("folder"));
  EXPECT_EQ(files.fileIdentity(folder.path("folder")), std::nullopt);

  const std::string path = folder.path("commands.xml");
  folder.write("commands.xml", "first");
  const std::optional<FileIdentity> first = files.fileIdentity(path);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size, 5u);
  files.readFile(path);
  EXPECT_EQ(files.fileIdentity(path), first) << "reading changes nothing";

  Sleep(30);
  folder.write("commands.xml", "FIRST");  // in place, as an editor saves, with the same size
  const std::optional<FileIdentity> edited = files.fileIdentity(path);
  ASSERT_TRUE(edited.has_value());
  EXPECT_EQ(edited->fileId, first->fileId);
  EXPECT_NE(edited->lastWriteTime, first->lastWriteTime);

  folder.write("other", "FIRST");
  ASSERT_TRUE(
      MoveFileExW(toUtf16(folder.path("other")).c_str(), toUtf16(path).c_str(), MOVEFILE_REPLACE_EXISTING));
  const std::optional<FileIdentity> renamed = files.fileIdentity(path);
  ASSERT_TRUE(renamed.has_value());
  EXPECT_NE(renamed->fileId, edited->fileId) << "another file with the same bytes";
}

TEST_F(Win32FileSystemTest, ReplaceIfUnchangedWritesOnlyOverTheFileItWasToldOf) {
  const std::string path = folder.path("commands.xml");
  folder.write("commands.xml", "loaded");
  const std::optional<FileIdentity> loaded = files.fileIdentity(path);
  folder.write("commands.xml", "edited by hand");
  EXPECT_EQ(files.replaceFileIfUnchanged(path, "new", true, loaded), std::nullopt);
  EXPECT_EQ(folder.contents("commands.xml"), "edited by hand");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"commands.xml"})) << "no temporary file, lock or backup";

  const std::optional<FileIdentity> written =
      files.replaceFileIfUnchanged(path, "new", true, files.fileIdentity(path));
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(folder.contents("commands.xml"), "new");
  EXPECT_EQ(folder.contents("commands.xml.bak"), "edited by hand");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"commands.xml", "commands.xml.bak"}));
  Sleep(30);
  EXPECT_EQ(files.fileIdentity(path), written) << "the identity given is the one the file keeps";

  EXPECT_EQ(files.replaceFileIfUnchanged(path, "none", true, std::nullopt), std::nullopt)
      << "nothing expected: only where there is no file";
  ASSERT_TRUE(files.removeFile(path));
  EXPECT_TRUE(files.replaceFileIfUnchanged(path, "again", true, std::nullopt).has_value());
  EXPECT_EQ(folder.contents("commands.xml"), "again");
}

// Another copy of the program reading the file at the instant of the rename: the save waits for it.
TEST_F(Win32FileSystemTest, ASaveWaitsForAReaderThatLetsGoSoon) {
  const std::string path = folder.path("commands.xml");
  folder.write("commands.xml", "old");
  FileHandle reader(CreateFileW(toUtf16(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(reader);
  std::thread release([&reader] {
    Sleep(300);
    reader.reset();
  });
  EXPECT_EQ(errorText([&] { files.replaceFile(path, "new", true); }), "<no error>");
  release.join();
  EXPECT_EQ(folder.contents("commands.xml"), "new");
  EXPECT_EQ(folder.contents("commands.xml.bak"), "old");
}

TEST_F(Win32FileSystemTest, ASaveWaitsWhileAnotherCopyHoldsTheSaveLock) {
  const std::string path = folder.path("commands.xml");
  folder.write("commands.xml", "old");
  const std::optional<FileIdentity> current = files.fileIdentity(path);
  FileHandle lock(CreateFileW(toUtf16(path + ".lock").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  ASSERT_TRUE(lock);
  const ULONGLONG started = GetTickCount64();
  std::thread release([&lock] {
    Sleep(300);
    lock.reset();
  });
  EXPECT_TRUE(files.replaceFileIfUnchanged(path, "new", false, current).has_value());
  EXPECT_GE(GetTickCount64() - started, 250u);
  release.join();
  EXPECT_EQ(folder.contents("commands.xml"), "new");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"commands.xml"}));
}

// With a lock folder (the machine's local one, which no sync engine carries), a save's lock is there
// and nothing of it in the file's folder; copies saving the same file, named in any case, take turns on
// it, and another file has a lock of its own.
TEST_F(Win32FileSystemTest, ALockFolderHoldsTheSaveLocksAwayFromTheFile) {
  TempFolder local;
  const Win32FileSystem withLocks(local.path("Vandrel1.0\\locks\\"));
  Win32FileSystem saving(local.path("Vandrel1.0\\locks\\"));
  const std::string path = folder.path("commands.xml");
  folder.write("commands.xml", "old");
  const std::wstring lock = withLocks.lockPathFor(*extendedLengthPath(path));
  EXPECT_EQ(lock.rfind(toUtf16(local.path("Vandrel1.0\\locks\\commands.xml.")), 0), 0u) << toUtf8(lock);
  EXPECT_EQ(withLocks.lockPathFor(*extendedLengthPath(folder.path("COMMANDS.XML"))), lock);
  EXPECT_NE(withLocks.lockPathFor(*extendedLengthPath(folder.path("notes.txt"))), lock);

  const std::optional<FileIdentity> current = saving.fileIdentity(path);
  FileHandle held(
      CreateFileW(lock.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  ASSERT_TRUE(held);
  const ULONGLONG started = GetTickCount64();
  std::thread release([&held] {
    Sleep(300);
    held.reset();
  });
  EXPECT_TRUE(saving.replaceFileIfUnchanged(path, "new", true, current).has_value());
  EXPECT_GE(GetTickCount64() - started, 250u);
  release.join();
  EXPECT_EQ(folder.contents("commands.xml"), "new");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"commands.xml", "commands.xml.bak"}));
}

// What has the lock's name and will not go away by waiting is said at once, naming the lock; only a
// lock held by another copy is waited for, and not for long.
TEST_F(Win32FileSystemTest, ALockThatCannotBeHadIsNamedAndOnlyAHeldOneIsWaitedFor) {
  const struct {
    const char* what;
    std::function<FileHandle(TempFolder&, const std::wstring& lock)> takeName;
    std::string reason;
    ULONGLONG atLeastMs, atMostMs;
  } cases[] = {
      {"a read-only file",
       [](TempFolder& here, const std::wstring& lock) {
         here.write("commands.xml.lock", "");
         EXPECT_TRUE(SetFileAttributesW(lock.c_str(), FILE_ATTRIBUTE_READONLY));
         return FileHandle();
       },
       "The file is read-only", 0, 300},
      {"a folder",
       [](TempFolder&, const std::wstring& lock) {
         EXPECT_TRUE(CreateDirectoryW(lock.c_str(), nullptr));
         return FileHandle();
       },
       "A folder has that name", 0, 300},
      {"another copy that never lets go",
       [](TempFolder&, const std::wstring& lock) {
         return FileHandle(CreateFileW(lock.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_FLAG_DELETE_ON_CLOSE, nullptr));
       },
       systemMessage(ERROR_SHARING_VIOLATION), 1900, 3500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder here;
    here.write("commands.xml", "old");
    const std::string path = here.path("commands.xml");
    const std::optional<FileIdentity> current = files.fileIdentity(path);
    const FileHandle holder = c.takeName(here, toUtf16(path + ".lock"));
    const ULONGLONG started = GetTickCount64();
    EXPECT_EQ(errorText([&] { files.replaceFileIfUnchanged(path, "new", true, current); }),
              "Cannot open the lock file \"" + path + ".lock\" to save \"" + path + "\". " + c.reason);
    const ULONGLONG tookMs = GetTickCount64() - started;
    EXPECT_GE(tookMs, c.atLeastMs);
    EXPECT_LE(tookMs, c.atMostMs);
    EXPECT_EQ(here.contents("commands.xml"), "old");
    EXPECT_EQ(here.names(), (std::set<std::string>{"commands.xml", "commands.xml.lock"}))
        << "no temporary file or backup left";
  }
}

// The log's appends: one writer at a time, each write whole at the end of what is there.
TEST_F(Win32FileSystemTest, AppendsAtTheEndAndMakesAMissingFile) {
  const std::string path = folder.path(kDiary);
  files.appendToFile(path, "one\r\n");
  folder.write("other", "");
  files.appendToFile(path, std::string(100000, 'x'));
  EXPECT_EQ(folder.contents(kDiary), "one\r\n" + std::string(100000, 'x'));
}

TEST_F(Win32FileSystemTest, AnAppendWaitsForAnotherWriterOnlySoBrieflyAndThenAddsNothing) {
  folder.write("Vandrel.log", "held\r\n");
  const std::string path = folder.path("Vandrel.log");
  {
    // Even one that would share its writing: the append shares with no other writer.
    const FileHandle writer(CreateFileW(toUtf16(path).c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                        nullptr));
    ASSERT_TRUE(writer);
    const ULONGLONG started = GetTickCount64();
    EXPECT_EQ(errorText([&] { files.appendToFile(path, "lost\r\n"); }),
              "Cannot open file \"" + path + "\". " + systemMessage(ERROR_SHARING_VIOLATION));
    EXPECT_GE(GetTickCount64() - started, 400u);
    EXPECT_LE(GetTickCount64() - started, 3000u);
  }
  // A reader, such as the user's editor showing the log, is no writer.
  const FileHandle reader(CreateFileW(toUtf16(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(reader);
  files.appendToFile(path, "added\r\n");
  EXPECT_EQ(folder.contents("Vandrel.log"), "held\r\nadded\r\n");
}

}  // namespace vandrel::win32
