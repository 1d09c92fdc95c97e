// Reading command files and importing them into the shortcut document.

#include <gtest/gtest.h>

#include "StoreRig.h"
#include "commandbar/BuiltInClaims.h"
#include "fakes/FixedFileOrigin.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/Error.h"
#include "session/CommandFileImport.h"
#include "session/ImportQuestionText.h"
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

class RecordingImportWindow : public ImportWindow {
 public:
  void showNewShortcuts() override { ++popups; }
  int popups = 0;
};

constexpr const char* kFile = "C:\\Users\\me\\Desktop\\tools.rcf";

class CommandFileImporting : public ::testing::Test {
 protected:
  void prepare(const std::vector<Shortcut>& shortcuts, const std::string& file) {
    rig = std::make_unique<StoreRig>(shortcuts);
    listsAnnounced = 0;
    rig->store.setListsChanged([this](const store::LoadResult&) { ++listsAnnounced; });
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
                             {rig->files, origin, rig->store, pathValid(), FakeAnsi,
                              [this](const RiskQuestion& q) { return dialogs.confirmRisk(q); }},
                             window);
  }
  std::unique_ptr<StoreRig> rig;
  RecordingImportWindow window;
  fakes::FixedFileOrigin origin;
  fakes::ScriptedDialogs dialogs;
  int pathChecks = 0;
  int listsAnnounced = 0;  // by the store
};

TEST_F(CommandFileImporting, AddsTheWordsNoShortcutHasYet) {
  const struct {
    const char* name;
    std::vector<Shortcut> before;
    std::string file;
    std::vector<Shortcut> after;
    int popups;
    int announced;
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
      {"every word bound already: skipped unchecked, nothing to announce",
       {{"C:\\calc.exe", "", {"c"}}},
       "C:\\np.exe\n\nC\n",
       {{"C:\\calc.exe", "", {"c"}}},
       0,
       0},
      {"a bound word and a new one: the group's path passes, the lists are announced",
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
      {"only failing paths: nothing announced", {}, "C:\\missing.exe\n\nm\n", {}, 0, 0},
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
    EXPECT_EQ(listsAnnounced, c.announced);
  }
}

TEST_F(CommandFileImporting, WhatNamesNoFileImportsNothing) {
  prepare({}, "");
  rig->files.folders.insert("C:\\folder");
  for (const char* path : {"C:\\missing.rcf", "C:\\folder", "\\\\host\\share\\gone.rcf"}) {
    EXPECT_EQ(ImportCommandFile(path, {rig->files, origin, rig->store, pathValid(), FakeAnsi}, window),
              std::nullopt);
    EXPECT_EQ(rig->files.writes, 0) << path;
    EXPECT_EQ(listsAnnounced, 0) << path;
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
  EXPECT_EQ(listsAnnounced, 1);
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
  EXPECT_EQ(listsAnnounced, 0);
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
  EXPECT_EQ(listsAnnounced, 0);
}

TEST_F(CommandFileImporting, AFileFromElsewhereIsImportedOnlyAfterYesToWhatItAdds) {
  const std::string file = "C:\\np.exe\n-x\nnp, edit\nC:\\notes.txt\n\nnotes\nwww.news.example\n\nnews\n";
  const std::string mark = std::string(kFile) + ":Zone.Identifier";
  const RiskQuestion fromTheInternet{
      "The command file \"C:\\Users\\me\\Desktop\\tools.rcf\" was saved from the Internet. Import it only if "
      "you trust where it came from.\n\nIt holds 3 groups and adds 4 command words. Of the targets it adds, "
      "2 open programs, scripts or addresses:",
      {"np, edit -> C:\\np.exe -x", "news -> www.news.example"},
      "Import it?"};
  const std::vector<Shortcut> imported = {{"C:\\np.exe", "-x", {"np", "edit"}},
                                          {"C:\\notes.txt", "", {"notes"}},
                                          {"www.news.example", "", {"news"}}};
  const struct {
    const char* name;
    std::optional<std::string> mark;
    bool markUnreadable;
    std::set<char> networkDrives;
    std::optional<std::uint32_t> zone;
    std::deque<bool> answers;
    bool asked;
    std::vector<Shortcut> after;
  } cases[] = {
      {"no mark: imported unasked", std::nullopt, false, {}, 0, {}, false, imported},
      {"a mark of the intranet: unasked",
       "[ZoneTransfer]\r\nZoneId=1\r\n",
       false,
       {},
       0,
       {},
       false,
       imported},
      {"from the Internet, Yes", "[ZoneTransfer]\r\nZoneId=3\r\n", false, {}, 0, {true}, true, imported},
      {"from an untrusted site, No", "[ZoneTransfer]\r\nZoneId=4\r\n", false, {}, 0, {false}, true, {}},
      {"from the Internet, no answer given: No",
       "[ZoneTransfer]\r\nZoneId=3\r\n",
       false,
       {},
       0,
       {},
       true,
       {}},
      {"a mark of 70,000 characters, No",
       "[ZoneTransfer]\r\nZoneId=3\r\nHostUrl=https://x.example/" + std::string(70000, 'a') + "\r\n",
       false,
       {},
       0,
       {false},
       true,
       {}},
      {"a mark that cannot be read, Yes", std::nullopt, true, {}, 0, {true}, true, imported},
      {"on a mapped drive, No", std::nullopt, false, {'C'}, 0, {false}, true, {}},
      {"in the Internet zone, No", std::nullopt, false, {}, 3, {false}, true, {}},
      {"in no zone the system could tell, No", std::nullopt, false, {}, std::nullopt, {false}, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prepare({}, file);
    for (const char* target : {"C:\\notes.txt"}) rig->files.files[target] = "notes";
    if (c.mark) rig->files.streams[mark] = *c.mark;
    if (c.markUnreadable) rig->files.unreachable[mark] = "Access is denied";
    origin = {};
    origin.networkDrives = c.networkDrives;
    origin.zones[kFile] = c.zone;
    dialogs = {};
    dialogs.answers = c.answers;
    pathChecks = 0;
    EXPECT_EQ(import(), std::nullopt);
    EXPECT_EQ(dialogs.risks.size(), c.asked ? 1u : 0u);
    EXPECT_EQ(rig->savedItems(), StoreRig(c.after).items());
    // Declined: no path of it was probed.
    if (c.after.empty()) EXPECT_EQ(pathChecks, 0);
  }
  // The question in full, once.
  prepare({}, file);
  rig->files.streams[mark] = "[ZoneTransfer]\r\nZoneId=3\r\n";
  dialogs = {};
  import();
  EXPECT_EQ(dialogs.risks, std::vector<RiskQuestion>{fromTheInternet});
}

// Named so that the mark is not found where it is looked for, or lying on another computer: asked.
TEST_F(CommandFileImporting, AFileWhosePathHidesWhereItLiesIsAskedAbout) {
  const std::string file(kFile);
  for (const std::string& path :
       {file + "::$DATA", file + ":Zone.Identifier", file + ".", "\\\\?\\" + file + "::$DATA",
        std::string("\\\\host@SSL\\DavWWWRoot\\tools.rcf"),
        std::string("\\\\?\\UNC\\host\\share\\tools.rcf")}) {
    SCOPED_TRACE(path);
    prepare({}, "");
    rig->files.files[path] = "C:\\np.exe\n\nnp\n";
    dialogs = {};
    EXPECT_EQ(ImportCommandFile(path,
                                {rig->files, origin, rig->store, pathValid(), FakeAnsi,
                                 [this](const RiskQuestion& q) { return dialogs.confirmRisk(q); }},
                                window),
              std::nullopt);
    EXPECT_EQ(dialogs.risks.size(), 1u);
    EXPECT_EQ(rig->files.writes, 0);
  }
}

// Ten harmless groups and an eleventh that binds a common word to a planted program: the question lists
// the program and every other program, script or address the file adds, whole, with what could hide
// in them shown; documents and groups that add nothing are counted, not listed.
TEST_F(CommandFileImporting, TheQuestionListsEveryProgramScriptOrAddressInFull) {
  std::string file;
  for (int i = 0; i < 10; ++i)
    file += "C:\\docs\\" + std::to_string(i) + ".txt\n\nd" + std::to_string(i) + "\n";
  const std::string deep = "C:\\" + std::string(300, 'p') + "\\tool.exe";
  file += "C:\\Users\\Public\\x.exe\n\nnotepad\n";
  file += deep + "\n--all\ndeep, \xE2\x80\xAEtxt.exe\n";
  file += "C:\\other.exe\n\nbound\n";
  file += "www.news.example\n\nnews,d3\n";
  prepare({{"C:\\bound.exe", "", {"bound"}}, {"C:\\three.txt", "", {"d3"}}}, file);
  rig->files.streams[std::string(kFile) + ":Zone.Identifier"] = "[ZoneTransfer]\nZoneId=3\n";
  import();
  ASSERT_EQ(dialogs.risks.size(), 1u);
  const RiskQuestion& question = dialogs.risks[0];
  EXPECT_NE(question.text.find("It holds 14 groups and adds 13 command words. Of the targets it adds, 3 open "
                               "programs, scripts or addresses:"),
            std::string::npos)
      << question.text;
  EXPECT_EQ(question.entries, (std::vector<std::string>{"notepad -> C:\\Users\\Public\\x.exe",
                                                        "deep, <U+202E>txt.exe -> " + deep + " --all",
                                                        "news -> www.news.example"}));
}

// A file of more programs than a list can show: all counted, the first listed, the rest counted last.
TEST_F(CommandFileImporting, TheQuestionCountsWhatItCannotList) {
  std::string file;
  for (std::size_t i = 0; i <= kMostListedEntries; ++i)
    file += "C:\\t\\" + std::to_string(i) + ".exe\n\nw" + std::to_string(i) + "\n";
  prepare({}, file);
  rig->files.streams[std::string(kFile) + ":Zone.Identifier"] = "[ZoneTransfer]\nZoneId=3\n";
  import();
  ASSERT_EQ(dialogs.risks.size(), 1u);
  const RiskQuestion& question = dialogs.risks[0];
  EXPECT_NE(
      question.text.find("10001 open programs, scripts or addresses, more than can be listed here; the first "
                         "10000:"),
      std::string::npos);
  ASSERT_EQ(question.entries.size(), kMostListedEntries + 1);
  EXPECT_EQ(question.entries[kMostListedEntries - 1], "w9999 -> C:\\t\\9999.exe");
  EXPECT_EQ(question.entries.back(), "and 1 more");
}

TEST_F(CommandFileImporting, SlicesOfOneGroupGiveTheWholeImport) {
  prepare({{"C:\\calc.exe", "", {"c"}}}, "C:\\np.exe\n\nnp,c\nC:\\missing.exe\n\nm\nC:\\calc.exe\n\nd\n");
  vandrel::CommandFileImport staged(kFile);
  staged.read(rig->files, origin, FakeAnsi);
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
  EXPECT_EQ(listsAnnounced, 1);
}

}  // namespace
}  // namespace vandrel
