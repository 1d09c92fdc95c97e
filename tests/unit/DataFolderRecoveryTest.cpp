#include <gtest/gtest.h>

#include <map>

#include "commandbar/DataFolderRecovery.h"
#include "fakes/MemoryFileSystem.h"
#include "platform/Error.h"
#include "platform/TemporaryName.h"

namespace vandrel {
namespace {

using Files = std::map<std::string, std::string>;

constexpr const char* kDataDir = "C:\\Data\\Vandrel1.0\\";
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
  std::optional<std::string> recover() {
    return RecoverCommandsFile(files, kDataDir, std::string(kDataDir) + "commands.xml");
  }
  Files namesAndBytes() const {
    Files result;
    for (const auto& [path, bytes] : files.files) result[path.substr(std::string(kDataDir).size())] = bytes;
    return result;
  }

  fakes::MemoryFileSystem files;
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
}  // namespace vandrel
