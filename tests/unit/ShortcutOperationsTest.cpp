// AddShortcut, AddCommands, AddWordsToShortcut, EditShortcut, EditCommands and DeleteShortcut: what each
// changes, what each saves, and what a failed save leaves behind.

#include <gtest/gtest.h>

#include <functional>

#include "StoreRig.h"
#include "WordListAsUtf8.h"
#include "platform/Error.h"

namespace vandrel::store::testing {
namespace {

using Items = std::vector<std::string>;

// Whether AddCommands finds a record with this path and parameters: `probe` is then bound to it.
bool AddCommandsFinds(ShortcutStore& store, const std::string& path, const std::string& param,
                      const std::string& probe) {
  store.AddCommands(path, param, {probe});
  return !store.CommandValid(probe);
}

TEST(ShortcutOperations, EachOperationSavesAsOftenAsItShould) {
  const struct {
    const char* name;
    std::function<void(ShortcutStore&)> run;
    int writes;
  } cases[] = {
      {"AddShortcut", [](ShortcutStore& s) { s.AddShortcut("C:\\n", "", {"n"}); }, 1},
      {"AddShortcut, every word refused", [](ShortcutStore& s) { s.AddShortcut("C:\\n", "", {"a"}); }, 1},
      {"AddCommands, record found", [](ShortcutStore& s) { s.AddCommands("c:\\X", "Y", {"d"}); }, 1},
      {"AddCommands, no such record", [](ShortcutStore& s) { s.AddCommands("C:\\z", "", {"d"}); }, 1},
      {"AddWordsToShortcut, record found",
       [](ShortcutStore& s) { s.AddWordsToShortcut("c:\\X", "Y", {"d"}); }, 1},
      {"AddWordsToShortcut, no such record",
       [](ShortcutStore& s) { s.AddWordsToShortcut("C:\\z", "", {"d"}); }, 1},
      {"EditShortcut, record found", [](ShortcutStore& s) { s.EditShortcut("C:\\x", "C:\\xy", "y", ""); }, 1},
      {"EditShortcut, letter case only", [](ShortcutStore& s) { s.EditShortcut("C:\\x", "C:\\X", "y", "Y"); },
       0},
      {"EditShortcut, no such record", [](ShortcutStore& s) { s.EditShortcut("C:\\z", "C:\\w", "", ""); }, 0},
      {"EditCommands, record found", [](ShortcutStore& s) { s.EditCommands("C:\\x", "y", {"d"}, {"a"}); }, 1},
      {"EditCommands, no such record", [](ShortcutStore& s) { s.EditCommands("C:\\z", "", {"d"}, {}); }, 0},
      {"DeleteShortcut, record found", [](ShortcutStore& s) { s.DeleteShortcut("C:\\x", "y"); }, 1},
      {"DeleteShortcut, no such record", [](ShortcutStore& s) { s.DeleteShortcut("C:\\X", "y"); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRig rig({{"C:\\x", "y", {"a", "b", "c"}}});
    c.run(rig.store);
    EXPECT_EQ(rig.files.writes, c.writes);
  }
}

TEST(ShortcutOperations, SavingReplacesTheFileAndKeepsTheReplacedVersionAsBak) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  const std::string original = rig.file();
  rig.store.AddCommands("C:\\x", "", {"b"});
  const std::string firstSave = rig.file();
  EXPECT_EQ(rig.files.files[std::string(kCommandsPath) + ".bak"], original);
  rig.store.AddCommands("C:\\x", "", {"c"});
  EXPECT_EQ(rig.files.files[std::string(kCommandsPath) + ".bak"], firstSave);
  EXPECT_EQ(rig.savedItems(), Items{"C:\\x\rcommands: a, b, c"});
}

TEST(ShortcutOperations, AddShortcutAppendsTheRecordAndBindsEachWordThatIsStillFree) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    const char* item;
  } cases[] = {
      {"a repeat in another case and a backslash word are refused", {"a", "A", "\\x"}, "C:\\n\rcommands: a"},
      {"a word bound elsewhere is refused", {"Mail", "m"}, "C:\\n\rcommands: m"},
      {"words are stored trimmed of codes 0 to 32", {" \tb\r\n", "c "}, "C:\\n\rcommands: b, c"},
      {"a padded word is tested as it is stored", {" mail", "a", " a", "   ", " \\x"}, "C:\\n\rcommands: a"},
      {"every word refused still makes the record", {"mail", "\\a", ""}, "C:\\n\r"},
      {"a word XML cannot hold is refused",
       {"a\x01"
        "b",
        "\xFF", "ok"},
       "C:\\n\rcommands: ok"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRig rig({{"C:\\m.exe", "", {"mail"}}});
    rig.store.AddShortcut("C:\\n", "", c.words);
    const Items expected = {"C:\\m.exe\rcommands: mail", c.item};
    EXPECT_EQ(rig.items(), expected);
    EXPECT_EQ(rig.savedItems(), expected);
  }
}

TEST(ShortcutOperations, AddShortcutDoesNotLookForARecordWithTheSamePath) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  rig.store.AddShortcut("c:\\X", "", {"b"});
  EXPECT_EQ(rig.items(), (Items{"C:\\x\rcommands: a", "c:\\X\rcommands: b"}));
  EXPECT_EQ(rig.store.FindPathByCommand("b").path, "c:\\X");
}

TEST(ShortcutOperations, AddingRefusesAPathOrParametersThatXmlCannotHold) {
  using Add = void (*)(ShortcutStore&, const std::string&, const std::string&);
  const Add adds[] = {
      [](ShortcutStore& s, const std::string& path, const std::string& param) {
        s.AddShortcut(path, param, {"n"});
      },
      [](ShortcutStore& s, const std::string& path, const std::string& param) {
        s.AddWordsToShortcut(path, param, {"n"});
      },
  };
  for (const Add add : adds)
    for (const auto& [path, param] :
         {std::pair<std::string, std::string>{"C:\\a\x01", ""}, {"C:\\a", "\xC3"}}) {
      StoreRig rig({{"C:\\x", "", {"a"}}});
      EXPECT_THROW(add(rig.store, path, param), Error);
      EXPECT_EQ(rig.items(), Items{"C:\\x\rcommands: a"});
      EXPECT_TRUE(rig.store.CommandValid("n"));
      EXPECT_EQ(rig.files.writes, 0);
    }
}

TEST(ShortcutOperations, AddCommandsAddsToTheRecordFoundIgnoringCase) {
  StoreRig rig({{"C:\\x", "y", {"a"}}, {"C:\\z", "", {"z"}}});
  rig.store.AddCommands("c:\\X", "Y", {"b", "z", "B", " c "});
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\x\rparams: y\rcommands: a, b, c", "C:\\z\rcommands: z"}));
}

TEST(ShortcutOperations, AddCommandsForAnUnknownRecordAddsNothing) {
  StoreRig rig({{"C:\\x", "y", {"a"}}});
  rig.store.AddCommands("C:\\x", "", {"b"});
  EXPECT_EQ(rig.savedItems(), Items{"C:\\x\rparams: y\rcommands: a"});
  EXPECT_TRUE(rig.store.CommandValid("b"));
}

TEST(ShortcutOperations, AddWordsToShortcutExtendsTheFirstRecordWithThePathAndParametersOrMakesOne) {
  // Two records share a path and parameters.
  const std::vector<Shortcut> document = {{"C:\\Mail.exe", "", {"m"}},
                                          {"C:\\other.exe", "-x", {"x"}},
                                          {"C:\\other.exe", "", {"o"}},
                                          {"C:\\other.exe", "", {"p"}}};
  const struct {
    const char* path;
    const char* param;
    int record;  // index into `document` of the record extended, or -1 for a new one
  } cases[] = {
      {"C:\\Mail.exe", "", 0},     {"c:\\MAIL.EXE", "", 0},   {"C:\\other.exe", "-X", 1},
      {"C:\\other.exe", "", 2},  // the first of the two
      {"C:\\Mail.exe", "-x", -1},  {"C:\\Mail.exe", " ", -1}, {" C:\\Mail.exe", "", -1},
      {"C:\\other.exe-x", "", -1},  // path and parameters are compared each on its own
      {"C:\\other.ex", "e-x", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " | " + c.param);
    StoreRig rig(document);
    // "M" is bound already (ignoring case), " \\x" is a backslash word once trimmed.
    rig.store.AddWordsToShortcut(c.path, c.param, {" n ", "M", " \\x", "N"});
    std::vector<ShortcutFields> expected;
    for (const Shortcut& s : document) expected.push_back({s.path, s.param, s.words});
    if (c.record < 0)
      expected.push_back({c.path, c.param, {"n"}});
    else
      expected[c.record].words.push_back("n");
    EXPECT_EQ(rig.store.Shortcuts(), expected);
    EXPECT_EQ(rig.savedItems(), rig.items());
    EXPECT_EQ(rig.files.writes, 1);
  }
}

TEST(ShortcutOperations, EditShortcut) {
  const std::vector<Shortcut> document = {
      {"C:\\x", "y", {"a"}}, {"C:\\taken", "", {"t"}}, {"C:\\x", "", {"b"}}};
  const struct {
    const char* name;
    const char *oldPath, *newPath, *oldParam, *newParam;
    Items items;
  } cases[] = {
      {"path and parameters change",
       "C:\\x",
       "C:\\xy",
       "y",
       "",
       {"C:\\xy\rcommands: a", "C:\\taken\rcommands: t", "C:\\x\rcommands: b"}},
      {"a change of letter case alone is never written",
       "C:\\x",
       "c:\\X",
       "y",
       "Y",
       {"C:\\x\rparams: y\rcommands: a", "C:\\taken\rcommands: t", "C:\\x\rcommands: b"}},
      {"the path's case stays while the parameters change",
       "C:\\x",
       "c:\\X",
       "y",
       "z",
       {"C:\\x\rparams: z\rcommands: a", "C:\\taken\rcommands: t", "C:\\x\rcommands: b"}},
      {"an empty new path leaves the path",
       "c:\\X",
       "",
       "Y",
       "z",
       {"C:\\x\rparams: z\rcommands: a", "C:\\taken\rcommands: t", "C:\\x\rcommands: b"}},
      {"a path onto another record's path and parameters is refused, the parameters still change",
       "C:\\x",
       "C:\\TAKEN",
       "y",
       "",
       {"C:\\x\rcommands: a", "C:\\taken\rcommands: t", "C:\\x\rcommands: b"}},
      {"no such record",
       "C:\\nope",
       "C:\\w",
       "",
       "",
       {"C:\\x\rparams: y\rcommands: a", "C:\\taken\rcommands: t", "C:\\x\rcommands: b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRig rig(document);
    rig.store.EditShortcut(c.oldPath, c.newPath, c.oldParam, c.newParam);
    EXPECT_EQ(rig.items(), c.items);
    EXPECT_EQ(rig.savedItems(), c.items);
  }
}

TEST(ShortcutOperations, EditShortcutRefilesTheRecordUnderItsNewPathAndParameters) {
  StoreRig rig({{"C:\\x", "y", {"a"}}, {"C:\\x", "", {"b"}}, {"C:\\z", "", {"c"}}});
  rig.store.EditShortcut("C:\\z", "C:\\q", "", "w");
  EXPECT_FALSE(AddCommandsFinds(rig.store, "C:\\z", "", "z1"));
  EXPECT_TRUE(AddCommandsFinds(rig.store, "c:\\Q", "W", "q1"));
  EXPECT_EQ(rig.store.FindPathByCommand("c").param, "w");

  // A change of the parameters alone may give the first record the second one's path and parameters;
  // the first in document order is then the one found.
  rig.store.EditShortcut("C:\\x", "C:\\x", "y", "");
  rig.store.AddCommands("C:\\x", "", {"d"});
  EXPECT_EQ(rig.items(),
            (Items{"C:\\x\rcommands: a, d", "C:\\x\rcommands: b", "C:\\q\rparams: w\rcommands: c, q1"}));
  rig.store.DeleteShortcut("C:\\x", "");
  rig.store.AddCommands("C:\\x", "", {"e"});
  EXPECT_EQ(rig.items(), (Items{"C:\\x\rcommands: b, e", "C:\\q\rparams: w\rcommands: c, q1"}));
}

TEST(ShortcutOperations, EditShortcutRefusesParametersThatXmlCannotHold) {
  StoreRig rig({{"C:\\x", "y", {"a"}}});
  EXPECT_THROW(rig.store.EditShortcut("C:\\x", "C:\\z", "y", "\x02"), Error);
  EXPECT_EQ(rig.items(), Items{"C:\\x\rparams: y\rcommands: a"});
  EXPECT_EQ(rig.files.writes, 0);
}

TEST(ShortcutOperations, EditCommandsKeepsTheListedWordsIgnoringCaseThenAddsTheNewOnes) {
  const struct {
    const char* name;
    std::vector<std::string> stored, toAdd, toKeep;
    const char* item;
  } cases[] = {
      {"unlisted words go, kept ones keep their order", {"a", "b", "c"}, {}, {"b"}, "C:\\x\rcommands: b"},
      {"the keep list ignores case", {"a", "b", "c"}, {}, {"C", "A"}, "C:\\x\rcommands: a, c"},
      {"the keep list follows the locale", {"Ärger", "b"}, {}, {"ärger"}, "C:\\x\rcommands: Ärger"},
      {"an empty keep list empties the record", {"a", "b"}, {}, {}, "C:\\x\r"},
      {"new words come after the kept ones", {"a", "b"}, {"d", "B", "e"}, {"b"}, "C:\\x\rcommands: b, d, e"},
      {"a removed word can be added again", {"a", "b"}, {"a"}, {"b"}, "C:\\x\rcommands: b, a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRig rig({{"C:\\x", "", c.stored}});
    rig.store.EditCommands("c:\\X", "", c.toAdd, c.toKeep);
    EXPECT_EQ(rig.items(), Items{c.item});
    EXPECT_EQ(rig.savedItems(), Items{c.item});
  }
}

TEST(ShortcutOperations, EditCommandsUnbindsTheRemovedWords) {
  StoreRig rig({{"C:\\x", "", {"a", "b"}}, {"C:\\y", "", {"c"}}});
  rig.store.EditCommands("C:\\x", "", {}, {"b"});
  EXPECT_EQ(rig.store.FindPathByCommand("a").path, "");
  EXPECT_TRUE(rig.store.CommandValid("a"));
  rig.store.AddCommands("C:\\y", "", {"A"});
  EXPECT_EQ(rig.store.FindPathByCommand("a").path, "C:\\y");
}

TEST(ShortcutOperations, DeleteShortcutRemovesTheFirstExactMatchThenAnnouncesTheLists) {
  const struct {
    const char* name;
    const char *path, *param;
    Items items;
  } cases[] = {
      {"only the first of two equal records",
       "C:\\x",
       "y",
       {"C:\\x\rparams: Y\rcommands: b", "C:\\x\rparams: y\rcommands: c"}},
      {"parameters compared exactly",
       "C:\\x",
       "Y",
       {"C:\\x\rparams: y\rcommands: a", "C:\\x\rparams: y\rcommands: c"}},
      {"path in another case removes nothing",
       "c:\\x",
       "y",
       {"C:\\x\rparams: y\rcommands: a", "C:\\x\rparams: Y\rcommands: b", "C:\\x\rparams: y\rcommands: c"}},
      {"untrimmed",
       "C:\\x ",
       "y",
       {"C:\\x\rparams: y\rcommands: a", "C:\\x\rparams: Y\rcommands: b", "C:\\x\rparams: y\rcommands: c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRig rig({{"C:\\x", "y", {"a"}}, {"C:\\x", "Y", {"b"}}, {"C:\\x", "y", {"c"}}});
    std::vector<LoadResult> announced;
    rig.store.setListsChanged([&](const LoadResult& lists) { announced.push_back(lists); });
    rig.store.DeleteShortcut(c.path, c.param);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(rig.items(), c.items);
    EXPECT_EQ(vandrel::testing::WordListAsUtf8(*announced[0].commandBarWords),
              vandrel::testing::WordListAsUtf8(*rig.store.Load().commandBarWords));
    EXPECT_TRUE(announced[0].findBoxWords.has_value());
    EXPECT_EQ(rig.savedItems(), c.items);
    EXPECT_EQ(rig.files.writes, 1);
  }
}

TEST(ShortcutOperations, DeletingARecordUnbindsItsWordsSoALaterRecordsSameWordIsFound) {
  // Hand-edited: both records have "mail".
  StoreRig rig({{"C:\\first", "", {"mail", "f"}}, {"C:\\second", "", {"Mail"}}});
  rig.store.DeleteShortcut("C:\\first", "");
  EXPECT_EQ(rig.store.FindPathByCommand("MAIL").path, "C:\\second");
  EXPECT_EQ(rig.store.FindPathByCommand("f").path, "");
  EXPECT_FALSE(AddCommandsFinds(rig.store, "C:\\first", "", "probe"));
  rig.store.DeleteShortcut("C:\\second", "");
  EXPECT_TRUE(rig.store.CommandValid("mail"));
}

TEST(ShortcutOperations, AFailedSaveRaisesLeavesTheFileWholeAndKeepsTheChangeForTheNextSave) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  const std::string before = rig.file();
  rig.files.failNextWrites = 1;
  EXPECT_THROW(rig.store.AddShortcut("C:\\n", "", {"n"}), Error);
  EXPECT_EQ(rig.file(), before);
  EXPECT_EQ(rig.store.FindPathByCommand("n").path, "C:\\n");

  rig.store.AddCommands("C:\\x", "", {"b"});
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\x\rcommands: a, b", "C:\\n\rcommands: n"}));
  EXPECT_EQ(rig.files.files[std::string(kCommandsPath) + ".bak"], before);
}

TEST(ShortcutOperations, AnEditOfTheWordsIsSavedOnceSoTheBackupIsTheDocumentBeforeIt) {
  StoreRig rig({{"C:\\x", "", {"a", "b"}}});
  const std::string before = rig.file();
  rig.store.EditCommands("C:\\x", "", {"c"}, {"b"});
  EXPECT_EQ(rig.files.writes, 1);
  EXPECT_EQ(rig.files.files[std::string(kCommandsPath) + ".bak"], before);
  EXPECT_EQ(rig.savedItems(), Items{"C:\\x\rcommands: b, c"});
}

TEST(ShortcutOperations, AFailedSaveEndsTheOperation) {
  StoreRig rig({{"C:\\x", "", {"a", "b"}}, {"C:\\y", "", {"y"}}});
  rig.files.failNextWrites = 1;
  EXPECT_THROW(rig.store.EditCommands("C:\\x", "", {"c"}, {"b"}), Error);
  EXPECT_EQ(rig.items(), (Items{"C:\\x\rcommands: b, c", "C:\\y\rcommands: y"}))
      << "the whole edit stays in memory";

  rig.files.failNextWrites = 1;
  EXPECT_THROW(rig.store.DeleteShortcut("C:\\y", ""), Error);
  EXPECT_EQ(rig.store.FindPathByCommand("y").path, "");
  rig.store.save();
  EXPECT_EQ(rig.savedItems(), Items{"C:\\x\rcommands: b, c"});
}

}  // namespace
}  // namespace vandrel::store::testing
