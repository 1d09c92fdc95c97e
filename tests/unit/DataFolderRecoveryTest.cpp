#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "AllocationCounter.h"
#include "fakes/FixedClock.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/Error.h"
#include "platform/TemporaryName.h"
#include "store/DataFolderRecovery.h"

namespace vandrel::store {
namespace {

using Files = std::map<std::string, std::string>;

constexpr const char* kDataDir = "C:\\Data\\Vandrel1.0\\";
const std::string kCommandsPath = std::string(kDataDir) + "commands.xml";
const std::string kOld = "<vandel><shortcut><path>C:\\old</path></shortcut></vandel>";
const std::string kNew = "<vandel><shortcut><path>C:\\new</path></shortcut></vandel>";
const std::string kTorn = "<vandel><shortcut><pa";
const std::string kFromBackup =
    "commands.xml was missing. The shortcuts were restored from commands.xml.bak.";
const std::string kFromTemporary =
    "commands.xml was missing. The shortcuts were restored from the copy that an interrupted save left "
    "behind.";

std::string temporaryOf(const std::string& name, std::uint64_t unique) {
  return TemporaryNameFor(name, unique);
}

struct FileAt {
  std::string bytes;
  std::uint64_t time = 0;
};

class DataFolderRecoveryTest : public ::testing::Test {
 protected:
  void put(const std::map<std::string, FileAt>& given) {
    for (const auto& [name, file] : given) {
      files.files[kDataDir + name] = file.bytes;
      files.writeTimes[kDataDir + name] = file.time;
    }
  }
  // As start-up pairs them once the document has opened.
  std::optional<std::string> recover() {
    std::optional<std::string> message = RecoverCommandsFile(files, kDataDir, kCommandsPath);
    RemoveOurTemporaryFiles(files, kDataDir);
    return message;
  }
  Files namesAndBytes() const {
    Files result;
    for (const auto& [path, bytes] : files.files) result[path.substr(std::string(kDataDir).size())] = bytes;
    return result;
  }

  fakes::MemoryFileSystem files;
  fakes::ScriptedDialogs dialogs;
  fakes::FixedClock clock{{2026, 12, 26, 3, 15, 0}};
};

TEST_F(DataFolderRecoveryTest, AMissingCommandsFileComesBackFromTheNewestCopyThatReads) {
  const struct {
    const char* what;
    std::map<std::string, FileAt> before;
    Files after;
    std::string message;
  } cases[] = {
      {"the backup alone",
       {{"commands.xml.bak", {kOld}}},
       {{"commands.xml", kOld}, {"commands.xml.bak", kOld}},
       kFromBackup},
      {"a whole temporary file newer than the backup",
       {{"commands.xml.bak", {kOld, 1}}, {temporaryOf("commands.xml", 7), {kNew, 2}}},
       {{"commands.xml", kNew}, {"commands.xml.bak", kOld}},
       kFromTemporary},
      {"a torn temporary file newer than the backup",
       {{"commands.xml.bak", {kOld, 1}}, {temporaryOf("commands.xml", 7), {kTorn, 2}}},
       {{"commands.xml", kOld}, {"commands.xml.bak", kOld}},
       kFromBackup},
      {"a whole temporary file and no backup",
       {{temporaryOf("commands.xml", 9), {kNew, 2}}},
       {{"commands.xml", kNew}},
       kFromTemporary},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files = {};
    put(c.before);
    EXPECT_EQ(recover(), c.message);
    EXPECT_EQ(namesAndBytes(), c.after);
  }
}

TEST_F(DataFolderRecoveryTest, LeftoverTemporaryFilesOfOursGoAndNothingElse) {
  put({{"commands.xml", {kOld}},
       {"commands.xml.bak", {kOld}},
       {"notes.txt", {"milk"}},
       {temporaryOf("commands.xml", 1), {kNew, 5}},  // newer and whole: the save that never finished
       {temporaryOf("commands.xml.bak", 2), {kOld}},
       {temporaryOf("notes.txt", 3), {"mi"}},
       {temporaryOf("notes.txt.bak", 6), {"milk"}},
       {"commands.xml.old.tmp", {"the user's"}},
       {temporaryOf("other.txt", 4), {"not ours"}}});
  EXPECT_EQ(recover(), std::nullopt);
  EXPECT_EQ(namesAndBytes(), (Files{{"commands.xml", kOld},
                                    {"commands.xml.bak", kOld},
                                    {"notes.txt", "milk"},
                                    {"commands.xml.old.tmp", "the user's"},
                                    {temporaryOf("other.txt", 4), "not ours"}}));
  EXPECT_EQ(files.writes, 0);
}

TEST_F(DataFolderRecoveryTest, AFirstStartFindsNothingToRestore) {
  put({{temporaryOf("commands.xml", 1), {kTorn}}});
  EXPECT_EQ(recover(), std::nullopt);
  EXPECT_TRUE(files.files.empty());
}

TEST_F(DataFolderRecoveryTest, WhatCannotBeMadeGoodIsReportedAndLeftAsItIs) {
  const struct {
    const char* what;
    std::map<std::string, FileAt> before;
    bool folderNamedCommands;
    std::string error;
  } cases[] = {
      {"a folder named commands.xml",
       {{temporaryOf("commands.xml", 1), {kNew}}, {"commands.xml.bak", {kOld}}},
       true,
       "Cannot open file \"C:\\Data\\Vandrel1.0\\commands.xml\". A folder has that name"},
      {"a backup that does not read",
       {{"commands.xml.bak", {kTorn, 2}}, {temporaryOf("commands.xml", 1), {kTorn, 1}}},
       false,
       "commands.xml is missing, and its backup \"C:\\Data\\Vandrel1.0\\commands.xml.bak\" cannot be read: "
       "Line 1, "
       "column 22: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files = {};
    put(c.before);
    if (c.folderNamedCommands) files.folders.insert(std::string(kDataDir) + "commands.xml");
    const Files before = namesAndBytes();
    try {
      recover();
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.error.size()), c.error);
    }
    EXPECT_EQ(namesAndBytes(), before);
    EXPECT_EQ(files.writes, 0);
  }
}

TEST_F(DataFolderRecoveryTest, ACommandsFileThatCannotBeExaminedIsNeitherRestoredNorReplaced) {
  put({{"commands.xml", {kNew}}, {"commands.xml.bak", {kOld}}});
  files.unreachable[kCommandsPath] = "The network path was not found";
  EXPECT_THROW(recover(), Error);
  EXPECT_EQ(namesAndBytes(), (Files{{"commands.xml", kNew}, {"commands.xml.bak", kOld}}));
  EXPECT_EQ(files.writes, 0);
}

// A listing that fails would hide the backup: taken for an empty folder, start-up would write an empty
// commands.xml, and its first save would rotate the last good copy away.
TEST_F(DataFolderRecoveryTest, AFolderThatCannotBeListedIsNeverTakenForAnEmptyOne) {
  const std::string denied = "Cannot list the folder \"" + std::string(kDataDir) + "\". Access is denied";
  const std::string leftover = temporaryOf("commands.xml", 7);
  const struct {
    const char* what;
    std::map<std::string, FileAt> before;
    std::function<void()> step;
    std::string error;
  } cases[] = {
      {"commands.xml missing beside its backup",
       {{"commands.xml.bak", {kOld}}},
       [this] { RecoverCommandsFile(files, kDataDir, kCommandsPath); },
       "commands.xml is missing, and no copy of it can be looked for: " + denied},
      {"commands.xml damaged beside its backup",
       {{"commands.xml", {kTorn}}, {"commands.xml.bak", {kOld}}},
       [this] {
         RestoreDamagedCommandsFile(files, dialogs, clock, kDataDir, kCommandsPath, "torn (line 1)");
       },
       "commands.xml cannot be read:\ntorn (line 1)\n\nNo copy of it can be looked for: " + denied},
      {"a temporary file left behind",
       {{"commands.xml", {kOld}}, {leftover, {kNew}}},
       [this] { RemoveOurTemporaryFiles(files, kDataDir); },
       "What interrupted saves left in the data folder cannot be cleared away: " + denied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files = {};
    dialogs = {};
    dialogs.answers = {true};
    put(c.before);
    files.unlistable[kDataDir] = "Access is denied";
    const Files before = namesAndBytes();
    try {
      c.step();
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), c.error);
    }
    EXPECT_EQ(namesAndBytes(), before);
    EXPECT_TRUE(dialogs.shown.empty());
  }
}

// Memory that runs out anywhere in the restore, the backup's parse included, is the program's own error
// and writes nothing but the whole copy: a backup that could not be read for want of memory is never taken
// for no backup.
TEST_F(DataFolderRecoveryTest, MemoryThatRunsOutWhileRestoringIsToldAndWritesNothing) {
  const std::string dataDir = kDataDir;  // made here, not in the call the counter watches
  std::size_t failures = 0;
  for (std::size_t allocation = 1;; ++allocation) {
    files = {};
    put({{"commands.xml.bak", {kOld}}});
    bool failed = false;
    std::optional<std::string> message;
    std::string error;
    {
      AllocationCounter counter;
      counter.failAllocation(allocation);
      try {
        message = RecoverCommandsFile(files, dataDir, kCommandsPath);
      } catch (const Error& e) {
        error = e.what();
      }
      failed = counter.failed();
    }
    if (!failed) {
      EXPECT_EQ(message, kFromBackup);
      break;
    }
    ++failures;
    SCOPED_TRACE("allocation " + std::to_string(allocation));
    EXPECT_NE(error.find("not enough memory"), std::string::npos) << error;
    // Run out after the copy was put in place, the restore is done all the same.
    const Files after = namesAndBytes();
    EXPECT_TRUE(after == (Files{{"commands.xml.bak", kOld}}) ||
                after == (Files{{"commands.xml", kOld}, {"commands.xml.bak", kOld}}));
  }
  EXPECT_GT(failures, 5u) << "every allocation of the restore was made to fail in turn";
}

TEST_F(DataFolderRecoveryTest, ADamagedCommandsFileIsKeptAsideAndTheNewestCopyThatParsesPutInItsPlace) {
  const std::string openFailure = kCommandsPath + ": unexpected end of the document (line 1)";
  const std::string kept = "commands.xml.damaged-20261226-031500";
  const std::string temporary = temporaryOf("commands.xml", 7);
  const std::string fromTemporary = "the copy that an interrupted save left behind";
  const auto question = [&](const std::string& from) {
    return "confirm: commands.xml cannot be read:\n" + openFailure + "\n\nRestore the shortcuts from " +
           from + "? The damaged file is kept beside it under another name.";
  };
  const auto told = [&](const std::string& keptAs, const std::string& from) {
    return "plain: The damaged commands.xml was kept as " + keptAs + ". The shortcuts were restored from " +
           from + ".";
  };
  const struct {
    const char* what;
    std::map<std::string, FileAt> before;
    bool yes;
    std::vector<std::string> boxes;
    std::optional<Files> after;  // nothing: as before
  } cases[] = {
      {"a cut-short file and a good backup",
       {{"commands.xml", {kTorn, 3}}, {"commands.xml.bak", {kOld, 1}}},
       true,
       {question("commands.xml.bak"), told(kept, "commands.xml.bak")},
       Files{{"commands.xml", kOld}, {"commands.xml.bak", kOld}, {kept, kTorn}}},
      {"an empty file and a whole temporary file newer than the backup",
       {{"commands.xml", {"", 3}}, {"commands.xml.bak", {kOld, 1}}, {temporary, {kNew, 2}}},
       true,
       {question(fromTemporary), told(kept, fromTemporary)},
       Files{{"commands.xml", kNew}, {"commands.xml.bak", kOld}, {temporary, kNew}, {kept, ""}}},
      {"the name for the damaged file taken",
       {{"commands.xml", {kTorn}}, {"commands.xml.bak", {kOld}}, {kept, {"an earlier one"}}},
       true,
       {question("commands.xml.bak"), told(kept + "-2", "commands.xml.bak")},
       Files{{"commands.xml", kOld},
             {"commands.xml.bak", kOld},
             {kept, "an earlier one"},
             {kept + "-2", kTorn}}},
      {"answered No",
       {{"commands.xml", {kTorn}}, {"commands.xml.bak", {kOld}}},
       false,
       {question("commands.xml.bak")},
       std::nullopt},
      {"no copy", {{"commands.xml", {kTorn}}}, true, {}, std::nullopt},
      {"only damaged copies, and an earlier damaged file",
       {{"commands.xml", {kTorn}}, {"commands.xml.bak", {"", 2}}, {temporary, {kTorn, 1}}, {kept, {kOld}}},
       true,
       {},
       std::nullopt},
      {"a commands.xml that parses: it failed for another reason",
       {{"commands.xml", {kNew}}, {"commands.xml.bak", {kOld}}},
       true,
       {},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    files = {};
    dialogs = {};
    dialogs.answers = {c.yes};
    put(c.before);
    const Files before = namesAndBytes();
    EXPECT_EQ(RestoreDamagedCommandsFile(files, dialogs, clock, kDataDir, kCommandsPath, openFailure),
              c.after.has_value());
    EXPECT_EQ(dialogs.shown, c.boxes);
    EXPECT_EQ(namesAndBytes(), c.after.value_or(before));
  }
}

TEST_F(DataFolderRecoveryTest, AnUnreadableCommandsFileIsNotTakenForADamagedOne) {
  put({{"commands.xml", {kTorn}}, {"commands.xml.bak", {kOld}}});
  files.unreachable[kCommandsPath] = "Access is denied";
  dialogs.answers = {true};
  EXPECT_FALSE(RestoreDamagedCommandsFile(files, dialogs, clock, kDataDir, kCommandsPath, "denied"));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(files.writes, 0);
}

TEST(TemporaryNameTest, OnlyTheNamesOfOurOwnSchemeAreRecognised) {
  const std::string ours = TemporaryNameFor("commands.xml", 0x0123456789abcdefull);
  EXPECT_EQ(ours, "commands.xml.0123456789abcdef.tmp");
  const struct {
    std::string candidate;
    bool recognised;
  } cases[] = {
      {ours, true},
      {"COMMANDS.XML.0123456789ABCDEF.TMP", true},  // Windows names ignore case
      {TemporaryNameFor("commands.xml", 0), true},
      {"commands.xml.0123456789abcde.tmp", false},       // a digit short
      {"commands.xml.0123456789abcdeg.tmp", false},      // not hexadecimal
      {"commands.xml.bak.0123456789abcdef.tmp", false},  // the backup's, not this file's
      {"commands.xml_0123456789abcdef.tmp", false},
      {"commands.xml.0123456789abcdef.tmp.txt", false},
      {"commands.xml", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsTemporaryNameOf(c.candidate, "commands.xml"), c.recognised) << c.candidate;
}

}  // namespace
}  // namespace vandrel::store
