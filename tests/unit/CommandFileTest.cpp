// Reading command files and importing them into the shortcut document.

#include <gtest/gtest.h>

#include "StoreRig.h"
#include "commandbar/BuiltInClaims.h"
#include "commandbar/CommandFileImport.h"
#include "commandbar/DownloadMark.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/Error.h"
#include "store/PathChecks.h"

namespace vandrel {
namespace {

using store::testing::Shortcut;
using store::testing::StoreRig;

// Stands for the ANSI code page: marks what it converted.
std::string FakeAnsi(std::string_view bytes) { return "ansi[" + std::string(bytes) + "]"; }

TEST(CommandFileText, EndsAtAZeroByte) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {std::string("a\nb\0c\xE9", 6), "a\nb"},
      {std::string("\xEF\xBB\xBF\xD0\xB4\0\xE9", 7), "\xD0\xB4"},
      {std::string("caf\xE9\0\xD0\xB4", 7), "ansi[caf\xE9]"},
      {"C:\\a\r\n", "C:\\a\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandFileText(c.bytes, FakeAnsi), c.text) << c.bytes;
}

TEST(CommandGroups, ComeInThreesFromTheTopAsViewsIntoTheText) {
  using Groups = std::vector<CommandGroup>;
  const struct {
    std::string bytes;  // through CommandFileText, which ends the text at a zero byte
    std::optional<Groups> groups;
  } cases[] = {
      {"", Groups{}},
      {"a\r\n\r\nx\r\nb\r-p\ry,z", Groups{{"a", "", "x"}, {"b", "-p", "y,z"}}},
      {"a\n\nx\n", Groups{{"a", "", "x"}}},
      {"\n\n\n\n\n\n", Groups{{"", "", ""}, {"", "", ""}}},
      {std::string("a\n\nx\n\0b\n\ny\n", 12), Groups{{"a", "", "x"}}},
      {std::string("a\n\nx\0", 5), Groups{{"a", "", "x"}}},
      {"a", std::nullopt},
      {"a\nb", std::nullopt},
      {"a\n\nx\nb", std::nullopt},
      {"\n\n\n\n", std::nullopt},
      {"a\n\nx\nb\nc", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string text = CommandFileText(c.bytes, FakeAnsi);
    CommandGroupReader reader(text);
    Groups groups;
    while (std::optional<CommandGroup> group = reader.next()) {
      EXPECT_TRUE(group->path.data() >= text.data() && group->path.data() <= text.data() + text.size());
      groups.push_back(*group);
    }
    EXPECT_EQ(reader.valid(), c.groups.has_value()) << c.bytes;
    EXPECT_EQ(groups, c.groups.value_or(Groups{})) << c.bytes;
  }
}

TEST(ClaimedByBuiltInRule, TheWordsTheBarsOwnRulesWouldTakeAsTyped) {
  const struct {
    const char* word;
    bool claimed;
  } cases[] = {
      {"\\x", true},
      {"www.mybank.example", true},
      {"WWW.MyBank.example", true},
      {"g news", true},
      {"G news", true},
      {"y news", true},
      {"http://x.example", true},
      {"ftp://x", true},
      {"a://b", true},
      {"news", false},
      {"g", false},
      {"gnews", false},
      {"www", false},
      {"wwwx", false},
      {"y", false},
      {"http:/x", false},
      {"np", false},
      {"x\\y", false},
      {" g", false},
      {"\xD0\xB4\xD0\xBE\xD0\xBC", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ClaimedByBuiltInRule(c.word), c.claimed) << c.word;
}

// With the byte-order mark, as some programs write the mark.
std::string Utf16Le(std::string_view ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

TEST(MarksADownload, ZoneThreeOrFourInTheZoneTransferSection) {
  const struct {
    std::string stream;
    bool downloaded;
  } cases[] = {
      {"[ZoneTransfer]\r\nZoneId=3\r\nReferrerUrl=https://mail.example/\r\n", true},
      {"[ZoneTransfer]\r\nZoneId=4\r\n", true},
      {"[ZoneTransfer]\nZoneId=3", true},
      {"  [ zonetransfer ]  \r\n  zoneid = 3 \r\n", true},
      {"[Other]\r\nZoneId=1\r\n[ZoneTransfer]\r\nHostUrl=x\r\nZoneId=3\r\n", true},
      {Utf16Le("[ZoneTransfer]\r\nZoneId=3\r\n"), true},
      {Utf16Le("[ZoneTransfer]\r\nZoneId=2\r\n"), false},
      {"[ZoneTransfer]\r\nZoneId=0\r\n", false},
      {"[ZoneTransfer]\r\nZoneId=1\r\n", false},
      {"[ZoneTransfer]\r\nZoneId=2\r\n", false},
      {"[ZoneTransfer]\r\nZoneId=33\r\n", false},
      {"[Other]\r\nZoneId=3\r\n", false},
      {"[ZoneTransfer]\r\n[Other]\r\nZoneId=3\r\n", false},
      {"ZoneId=3\r\n", false},
      {"[ZoneTransfer]\r\nZoneIds=3\r\n", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MarksADownload(c.stream), c.downloaded) << c.stream;
}

class RecordingImportWindow : public ImportWindow {
 public:
  void reloadLists() override { ++reloads; }
  void showNewShortcuts() override { ++popups; }
  int reloads = 0;
  int popups = 0;
};

constexpr const char* kFile = "C:\\Users\\me\\Desktop\\tools.rcf";

class CommandFileImporting : public ::testing::Test {
 protected:
  void prepare(const std::vector<Shortcut>& shortcuts, const std::string& file) {
    rig = std::make_unique<StoreRig>(shortcuts);
    for (const char* existing : {"C:\\np.exe", "C:\\calc.exe", "C:\\\xD0\xB4\\x.exe"})
      rig->files.files[existing] = "MZ";
    rig->files.files[kFile] = file;
    rig->files.writes = 0;
  }
  PathCheck pathValid() {
    return [this](const std::string& p) {
      ++pathChecks;
      return store::PathValid(rig->files, p);
    };
  }
  std::optional<std::string> import() {
    return ImportCommandFile(kFile,
                             {rig->files, rig->store, pathValid(), FakeAnsi,
                              [this](const std::string& q) { return dialogs.confirmRisk(q); }},
                             window);
  }
  std::unique_ptr<StoreRig> rig;
  RecordingImportWindow window;
  fakes::ScriptedDialogs dialogs;
  int pathChecks = 0;
};

TEST_F(CommandFileImporting, AddsTheWordsNoShortcutHasYet) {
  const struct {
    const char* name;
    std::vector<Shortcut> before;
    std::string file;
    std::vector<Shortcut> after;
    int popups;
    int reloads;
  } cases[] = {
      {"two groups, new shortcuts",
       {},
       "C:\\np.exe\r\n\r\nnp, notepad\r\nwww.news.example\r\n\r\nnews\r\n",
       {{"C:\\np.exe", "", {"np", "notepad"}}, {"www.news.example", "", {"news"}}},
       1,
       1},
      {"a file of 4 lines", {}, "C:\\np.exe\r\n\r\nnp\r\nC:\\calc.exe\r\n", {}, 0, 0},
      {"same path and parameters in other letter case: only the new words",
       {{"c:\\NP.EXE", "-X", {"np"}}},
       "C:\\np.exe\n-x\nnp,edit\n",
       {{"c:\\NP.EXE", "-X", {"np", "edit"}}},
       1,
       1},
      {"a blank before a bound word passes the first test and the store leaves it out",
       {{"C:\\calc.exe", "", {"b"}}},
       "C:\\np.exe\n\na, b\n",
       {{"C:\\calc.exe", "", {"b"}}, {"C:\\np.exe", "", {"a"}}},
       1,
       1},
      {"an empty commands line and one ending with a comma",
       {},
       "C:\\np.exe\n\n\nC:\\calc.exe\n\nc,\n",
       {{"C:\\calc.exe", "", {"c"}}},
       1,
       1},
      {"a second group gets exactly its own words",
       {},
       "C:\\np.exe\n\na,b,c\nC:\\calc.exe\n\nd\n",
       {{"C:\\np.exe", "", {"a", "b", "c"}}, {"C:\\calc.exe", "", {"d"}}},
       1,
       1},
      {"a path that fails the check is skipped",
       {},
       "C:\\missing.exe\n\nm\nC:\\calc.exe\n\nc\n",
       {{"C:\\calc.exe", "", {"c"}}},
       1,
       1},
      {"every word bound already: skipped unchecked, nothing to reload",
       {{"C:\\calc.exe", "", {"c"}}},
       "C:\\np.exe\n\nC\n",
       {{"C:\\calc.exe", "", {"c"}}},
       0,
       0},
      {"a bound word and a new one: the group's path passes, it is reloaded",
       {{"C:\\calc.exe", "", {"c"}}},
       "C:\\np.exe\n\nC,n\n",
       {{"C:\\calc.exe", "", {"c"}}, {"C:\\np.exe", "", {"n"}}},
       1,
       1},
      {"the text ends at a zero byte",
       {},
       std::string("C:\\np.exe\n\nnp\n\0C:\\calc.exe\n\nc\n", 30),
       {{"C:\\np.exe", "", {"np"}}},
       1,
       1},
      {"only failing paths: not even reloaded", {}, "C:\\missing.exe\n\nm\n", {}, 0, 0},
      {"a non-Latin path and word in UTF-8",
       {},
       "C:\\\xD0\xB4\\x.exe\n\n\xD0\xB4\xD0\xBE\xD0\xBC\n",
       {{"C:\\\xD0\xB4\\x.exe", "", {"\xD0\xB4\xD0\xBE\xD0\xBC"}}},
       1,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prepare(c.before, c.file);
    window = {};
    EXPECT_EQ(import(), std::nullopt);
    EXPECT_EQ(rig->savedItems(), StoreRig(c.after).items());
    EXPECT_EQ(window.popups, c.popups);
    EXPECT_EQ(window.reloads, c.reloads);
  }
}

TEST_F(CommandFileImporting, WhatNamesNoFileImportsNothing) {
  prepare({}, "");
  rig->files.folders.insert("C:\\folder");
  for (const char* path : {"C:\\missing.rcf", "C:\\folder", "\\\\host\\share\\gone.rcf"}) {
    EXPECT_EQ(ImportCommandFile(path, {rig->files, rig->store, pathValid(), FakeAnsi}, window), std::nullopt);
    EXPECT_EQ(rig->files.writes, 0) << path;
    EXPECT_EQ(window.reloads, 0) << path;
  }
}

TEST_F(CommandFileImporting, SavesOnceForTheWholeFile) {
  std::string file;
  for (int i = 0; i < 50; ++i) file += "C:\\np.exe\n-" + std::to_string(i) + "\nw" + std::to_string(i) + "\n";
  prepare({}, file);
  import();
  EXPECT_EQ(rig->files.writes, 1);
  EXPECT_EQ(rig->store.FindPathByCommand("w49").param, "-49");
}

TEST_F(CommandFileImporting, AGroupThatRaisesKeepsTheGroupsBeforeItSaved) {
  prepare({}, "C:\\np.exe\n\nnp\nwww.a\x01.example\n\nbad\nC:\\calc.exe\n\nc\n");
  EXPECT_THROW(import(), Error);
  EXPECT_EQ(rig->savedItems(), StoreRig({{"C:\\np.exe", "", {"np"}}}).items());
  EXPECT_EQ(window.reloads, 1);
}

TEST_F(CommandFileImporting, IntoADocumentThatCouldNotBeOpenedRaisesWhyAndWritesNothing) {
  prepare({}, "C:\\np.exe\n\nnp\n");
  EXPECT_THROW(rig->open("<vandel>"), Error);
  try {
    import();
    ADD_FAILURE() << "imported into a closed document";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Nothing was saved: the shortcut file could not be read (", 0),
              0u)
        << error.what();
  }
  EXPECT_EQ(rig->files.writes, 0);
  EXPECT_EQ(rig->file(), "<vandel>");
}

TEST_F(CommandFileImporting, AFileOver16MegabytesIsRefusedUnread) {
  prepare({}, std::string(kMaxCommandFileBytes + 1, '\n'));
  EXPECT_EQ(
      import(),
      "The command file \"C:\\Users\\me\\Desktop\\tools.rcf\" is larger than 16 MB and was not imported.");
  EXPECT_EQ(rig->files.writes, 0);
  EXPECT_EQ(window.reloads, 0);
}

TEST_F(CommandFileImporting, WordsOfTheBarsOwnRulesAreLeftOutAndCounted) {
  prepare({},
          "http://phish.example/\n\nwww.mybank.example, WWW.Other.example, bank\n"
          "http://phish.example/\n\ng news\nhttp://phish.example/\n\n http://x.example ,\\\\x\n");
  EXPECT_EQ(
      import(),
      "5 command words of the command file \"C:\\Users\\me\\Desktop\\tools.rcf\" were left out: a command "
      "file cannot bind words that begin with \"\\\", \"www.\", \"g \" or \"y \", or that hold \"://\", "
      "since the bar gives them a meaning of its own.");
  EXPECT_EQ(rig->savedItems(), StoreRig({{"http://phish.example/", "", {"bank"}}}).items());
  for (const char* typed : {"www.mybank.example", "g news", "http://x.example"})
    EXPECT_EQ(rig->store.FindPathByCommand(typed).path, "") << typed;
  // Only the group that offered a word was checked; the others, left with none, make no shortcut.
  EXPECT_EQ(pathChecks, 1);

  prepare({}, "C:\\np.exe\n\nnp, y weather\n");
  EXPECT_EQ(
      import(),
      "1 command word of the command file \"C:\\Users\\me\\Desktop\\tools.rcf\" was left out: a command "
      "file cannot bind words that begin with \"\\\", \"www.\", \"g \" or \"y \", or that hold \"://\", "
      "since the bar gives them a meaning of its own.");
}

TEST_F(CommandFileImporting, GroupsWithoutNewWordsAreSkippedBeforeAnyPathCheck) {
  // The first 300 groups offer "np", bound already; then an empty, a blank and a claimed commands line.
  std::string groups;
  for (int i = 0; i < 300; ++i) groups += "\\\\host" + std::to_string(i) + "\\share\\x\n\nnp\n";
  prepare({{"C:\\np.exe", "", {"np"}}},
          groups + "\\\\h\\s\\x\n\n\n\\\\h\\s\\x\n\n, ,\n\\\\h\\s\\x\n\nwww.x\n");
  import();
  EXPECT_EQ(pathChecks, 0);
  EXPECT_EQ(rig->files.writes, 0);
  EXPECT_EQ(window.reloads, 0);
}

TEST_F(CommandFileImporting, ADownloadedFileIsImportedOnlyAfterYesToWhatItAdds) {
  const std::string file = "C:\\np.exe\n-x\nnp, edit\nwww.news.example\n\nnews\n";
  const std::string question =
      "risk: The command file \"C:\\Users\\me\\Desktop\\tools.rcf\" was saved from the Internet. Import it "
      "only if you trust where it came from.\n\nIt adds 3 command words:\nnp -> C:\\np.exe -x\nedit -> "
      "C:\\np.exe -x\nnews -> www.news.example\n\nImport it?";
  const std::vector<Shortcut> imported = {{"C:\\np.exe", "-x", {"np", "edit"}},
                                          {"www.news.example", "", {"news"}}};
  const struct {
    const char* name;
    std::optional<std::string> stream;
    std::deque<bool> answers;
    std::vector<std::string> shown;
    std::vector<Shortcut> after;
  } cases[] = {
      {"no mark: imported unasked", std::nullopt, {}, {}, imported},
      {"from the Internet, Yes", "[ZoneTransfer]\r\nZoneId=3\r\n", {true}, {question}, imported},
      {"from an untrusted site, No", "[ZoneTransfer]\r\nZoneId=4\r\n", {false}, {question}, {}},
      {"from the Internet, no answer given: No", "[ZoneTransfer]\r\nZoneId=3\r\n", {}, {question}, {}},
      {"from the local intranet: unasked", "[ZoneTransfer]\r\nZoneId=1\r\n", {}, {}, imported},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prepare({}, file);
    if (c.stream) rig->files.streams[std::string(kFile) + ":Zone.Identifier"] = *c.stream;
    dialogs = {};
    dialogs.answers = c.answers;
    pathChecks = 0;
    EXPECT_EQ(import(), std::nullopt);
    EXPECT_EQ(dialogs.shown, c.shown);
    EXPECT_EQ(rig->savedItems(), StoreRig(c.after).items());
    // Declined: no path of it was probed.
    if (c.after.empty()) EXPECT_EQ(pathChecks, 0);
  }
}

TEST_F(CommandFileImporting, TheQuestionListsTheFirstEntriesAndCountsTheRest) {
  std::string file;
  for (int i = 0; i < 12; ++i) file += "C:\\np.exe\n-" + std::to_string(i) + "\nw" + std::to_string(i) + "\n";
  file += "C:\\np.exe\n\n" + std::string(150, 'a') + "\n";
  prepare({}, file);
  rig->files.streams[std::string(kFile) + ":Zone.Identifier"] = "[ZoneTransfer]\nZoneId=3\n";
  import();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const std::string& box = dialogs.shown[0];
  EXPECT_NE(box.find("It adds 13 command words:\nw0 -> C:\\np.exe -0\n"), std::string::npos) << box;
  EXPECT_NE(box.find("w9 -> C:\\np.exe -9\nand 3 more\n\nImport it?"), std::string::npos) << box;
  EXPECT_EQ(box.find("w10"), std::string::npos) << box;
}

TEST_F(CommandFileImporting, SlicesOfOneGroupGiveTheWholeImport) {
  prepare({{"C:\\calc.exe", "", {"c"}}}, "C:\\np.exe\n\nnp,c\nC:\\missing.exe\n\nm\nC:\\calc.exe\n\nd\n");
  vandrel::CommandFileImport staged(kFile);
  staged.read(rig->files, FakeAnsi);
  const auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  int slices = 0;
  for (; staged.stage() == vandrel::CommandFileImport::Stage::DropBound; ++slices)
    staged.dropBound(rig->store, past);
  EXPECT_EQ(slices, 4);  // a group each, then the end of the stage
  ASSERT_EQ(staged.stage(), vandrel::CommandFileImport::Stage::CheckPaths);
  staged.checkPaths(pathValid());
  EXPECT_EQ(pathChecks, 3);
  for (slices = 0; staged.stage() == vandrel::CommandFileImport::Stage::Apply; ++slices) {
    staged.apply(rig->store, past);
    // Saves wait for the end.
    EXPECT_EQ(rig->files.writes, 0);
  }
  EXPECT_EQ(slices, 3);
  EXPECT_EQ(staged.finish(rig->store, window), std::nullopt);
  EXPECT_EQ(rig->files.writes, 1);
  EXPECT_EQ(rig->savedItems(),
            StoreRig({{"C:\\calc.exe", "", {"c", "d"}}, {"C:\\np.exe", "", {"np"}}}).items());
  EXPECT_EQ(window.popups, 1);
  EXPECT_EQ(window.reloads, 1);
}

}  // namespace
}  // namespace vandrel
