// The file on disk wins: a commands.xml changed by another program (an editor, a second copy of Vandrel)
// is read again before a save and the unsaved changes are made on it; a change in the data folder loads
// it; a changed file that does not parse is never written over.

#include <gtest/gtest.h>

#include <functional>

#include "StoreRig.h"
#include "platform/Error.h"

namespace vandrel::store::testing {
namespace {

using Items = std::vector<std::string>;

const std::string kBackupPath = std::string(kCommandsPath) + ".bak";
constexpr char kBrokenFile[] = "<vandel><shortcut><path>C:\\h</path>\n<param></param><commands>";

std::string errorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "<no error>";
}

// A second copy of the program on the same data folder.
struct SecondCopy {
  fakes::LatinCollation collation;
  ShortcutStore store;
  explicit SecondCopy(fakes::MemoryFileSystem& files) : store(files, collation) { store.open(kCommandsPath); }
};

TEST(ShortcutStoreFileOnDisk, AChangedFileIsReadAgainAndTheChangeMadeOnItSoNeitherIsLost) {
  const struct {
    const char* name;
    std::function<void(StoreRig&)> changeOnDisk;
    std::vector<std::string> words;  // offered by this copy
    Items saved;
  } cases[] = {
      {"a hand edit adds a record",
       [](StoreRig& rig) {
         rig.files.writeByHand(kCommandsPath, commandsXml({{"C:\\x", "", {"a"}}, {"C:\\h", "", {"h"}}}));
       },
       {"n"},
       {"C:\\x\rcommands: a", "C:\\h\rcommands: h", "C:\\n\rcommands: n"}},
      {"another copy adds a shortcut",
       [](StoreRig& rig) { SecondCopy(rig.files).store.AddShortcut("C:\\o", "", {"o"}); },
       {"n"},
       {"C:\\x\rcommands: a", "C:\\o\rcommands: o", "C:\\n\rcommands: n"}},
      {"the same word bound by both: the one saved first keeps it",
       [](StoreRig& rig) {
         SecondCopy(rig.files).store.AddShortcut("C:\\o", "", {"both", "o"});
       },
       {"both", "n"},
       {"C:\\x\rcommands: a", "C:\\o\rcommands: both, o", "C:\\n\rcommands: n"}},
      {"a hand edit removes a word this copy had",
       [](StoreRig& rig) {
         rig.files.writeByHand(kCommandsPath, commandsXml({{"C:\\x", "", {}}}));
       },
       {"a", "n"},
       {"C:\\x\r", "C:\\n\rcommands: a, n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRig rig({{"C:\\x", "", {"a"}}});
    c.changeOnDisk(rig);
    const std::string changedOnDisk = rig.file();
    rig.store.AddShortcut("C:\\n", "", c.words);
    EXPECT_EQ(rig.savedItems(), c.saved);
    EXPECT_EQ(rig.items(), c.saved) << "the document in use is the one saved";
    EXPECT_EQ(rig.files.files[kBackupPath], changedOnDisk) << "the other program's file is the backup";
  }
}

TEST(ShortcutStoreFileOnDisk, HeldChangesAreAllMadeAgainOnTheChangedFile) {
  StoreRig rig({{"C:\\x", "", {"a", "b"}}, {"C:\\y", "", {"y"}}});
  rig.store.holdSaves();
  rig.store.AddShortcut("C:\\n", "", {"n"});
  rig.store.EditCommands("C:\\x", "", {"c"}, {"b"});
  rig.store.EditShortcut("C:\\y", "C:\\z", "", "-z");
  SecondCopy(rig.files).store.AddShortcut("C:\\o", "", {"o", "c"});
  rig.store.releaseSaves();
  // "c" was bound by the other copy's save first.
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\x\rcommands: b", "C:\\z\rparams: -z\rcommands: y",
                                     "C:\\o\rcommands: o, c", "C:\\n\rcommands: n"}));
  EXPECT_EQ(rig.files.writes, 2) << "the other copy's save and this one";
}

TEST(ShortcutStoreFileOnDisk, AChangeToARecordThatAnotherProgramRemovedChangesNothing) {
  StoreRig rig({{"C:\\x", "", {"a"}}, {"C:\\y", "", {"y"}}});
  SecondCopy(rig.files).store.DeleteShortcut("C:\\y", "");
  rig.store.EditCommands("C:\\y", "", {"w"}, {"y"});
  EXPECT_EQ(rig.savedItems(), Items{"C:\\x\rcommands: a"});
  EXPECT_TRUE(rig.store.CommandValid("w"));
}

TEST(ShortcutStoreFileOnDisk, WordsAddedToAShortcutGoToTheRecordTheChangedFileHolds) {
  const struct {
    const char* name;
    std::function<void(StoreRig&)> changeOnDisk;
    const char* path;  // given the word "n" by this copy
    Items saved;
  } cases[] = {
      {"another copy made the record meanwhile: it is extended, not made twice",
       [](StoreRig& rig) { SecondCopy(rig.files).store.AddShortcut("C:\\n", "", {"o"}); },
       "C:\\n",
       {"C:\\x\rcommands: a", "C:\\n\rcommands: o, n"}},
      {"another copy removed the record meanwhile: it is made again with the word",
       [](StoreRig& rig) { SecondCopy(rig.files).store.DeleteShortcut("C:\\x", ""); },
       "C:\\x",
       {"C:\\x\rcommands: n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRig rig({{"C:\\x", "", {"a"}}});
    c.changeOnDisk(rig);
    rig.store.AddWordsToShortcut(c.path, "", {"n"});
    EXPECT_EQ(rig.savedItems(), c.saved);
    EXPECT_EQ(rig.items(), c.saved);
  }
}

// This copy shows the shortcut with the word "w1" and saves the words in its grid; another copy has
// changed the shortcut's words meanwhile. Each side's additions and removals are kept.
TEST(ShortcutStoreFileOnDisk, WordsEditedOnAChangedFileMergeWithTheOtherCopysEdit) {
  const struct {
    const char* name;
    std::function<void(ShortcutStore&)> otherCopy;
    std::vector<std::string> toAdd, toKeep;  // this copy's grid
    Items saved;
  } cases[] = {
      {"the other added a word, this one adds another",
       [](ShortcutStore& other) { other.AddCommands("C:\\x", "", {"w2"}); },
       {"w3"},
       {"w1", "w3"},
       {"C:\\x\rcommands: w1, w2, w3"}},
      {"the other removed a word this one still showed",
       [](ShortcutStore& other) { other.EditCommands("C:\\x", "", {}, {}); },
       {"w3"},
       {"w1", "w3"},
       {"C:\\x\rcommands: w3"}},
      {"the other added a word, this one removes its own",
       [](ShortcutStore& other) { other.AddCommands("C:\\x", "", {"w2"}); },
       {},
       {},
       {"C:\\x\rcommands: w2"}},
      {"both add the same word",
       [](ShortcutStore& other) { other.AddCommands("C:\\x", "", {"w2"}); },
       {"W2"},
       {"w1", "W2"},
       {"C:\\x\rcommands: w1, w2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRig rig({{"C:\\x", "", {"w1"}}});
    SecondCopy other(rig.files);
    c.otherCopy(other.store);
    rig.store.EditCommands("C:\\x", "", c.toAdd, c.toKeep);
    EXPECT_EQ(rig.savedItems(), c.saved);
    EXPECT_EQ(rig.items(), c.saved) << "the document in use is the one saved";
  }
}

TEST(ShortcutStoreFileOnDisk, ItsOwnSavesAndAnUnchangedFileAreNotReadAgain) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  EXPECT_FALSE(rig.followFileOnDisk().reloaded);
  rig.store.AddShortcut("C:\\n", "", {"n"});
  EXPECT_FALSE(rig.followFileOnDisk().reloaded);

  // Other bytes under the same identity: only a change of identity makes the store read the file.
  std::string same = rig.file();
  same.replace(same.find("C:\\n"), 4, "C:\\m");
  rig.file() = same;
  EXPECT_FALSE(rig.followFileOnDisk().reloaded);
  EXPECT_EQ(rig.store.FindPathByCommand("n").path, "C:\\n");
  rig.store.AddCommands("C:\\x", "", {"b"});
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\x\rcommands: a, b", "C:\\n\rcommands: n"}));
}

TEST(ShortcutStoreFileOnDisk, AChangeInTheFolderLoadsTheChangedFile) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  rig.files.writeByHand(kCommandsPath, commandsXml({{"C:\\x", "", {"a"}}, {"C:\\h", "", {"h"}}}));
  const FileOnDiskCheck check = rig.followFileOnDisk();
  EXPECT_TRUE(check.reloaded);
  EXPECT_FALSE(check.problem.has_value());
  EXPECT_EQ(rig.store.FindPathByCommand("h").path, "C:\\h");
  EXPECT_EQ(rig.files.writes, 0) << "loading writes nothing";
  EXPECT_FALSE(rig.followFileOnDisk().reloaded) << "once";
}

TEST(ShortcutStoreFileOnDisk, AChangedFileThatDoesNotParseIsToldOnceAndNeverWrittenOver) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  rig.files.writeByHand(kCommandsPath, kBrokenFile);
  const FileOnDiskCheck check = rig.followFileOnDisk();
  EXPECT_FALSE(check.reloaded);
  ASSERT_TRUE(check.problem.has_value());
  EXPECT_NE(check.problem->find(std::string(kCommandsPath) + ": "), std::string::npos) << *check.problem;
  EXPECT_NE(check.problem->find("(line 2)"), std::string::npos) << *check.problem;
  EXPECT_FALSE(rig.followFileOnDisk().problem.has_value()) << "told once";
  EXPECT_EQ(rig.store.FindPathByCommand("a").path, "C:\\x") << "the last good document stays in use";

  // A change now is refused by the file, kept in memory, and told.
  const std::string refusal = errorText([&] { rig.store.AddShortcut("C:\\n", "", {"n"}); });
  EXPECT_EQ(refusal.find("Nothing was saved: the shortcut file was changed by another program and cannot be "
                         "read ("),
            0u)
      << refusal;
  EXPECT_EQ(rig.file(), kBrokenFile);
  EXPECT_EQ(rig.files.files.count(kBackupPath), 0u);
  EXPECT_EQ(rig.store.FindPathByCommand("n").path, "C:\\n");
  EXPECT_FALSE(rig.followFileOnDisk().problem.has_value()) << "the save told it already";

  // A later good edit is taken in, the kept change made on it, and saved with the next change.
  rig.files.writeByHand(kCommandsPath, commandsXml({{"C:\\h", "", {"h"}}}));
  EXPECT_TRUE(rig.followFileOnDisk().reloaded);
  EXPECT_EQ(rig.items(), (Items{"C:\\h\rcommands: h", "C:\\n\rcommands: n"}));
  rig.store.AddCommands("C:\\h", "", {"i"});
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\h\rcommands: h, i", "C:\\n\rcommands: n"}));

  // A second bad edit is told again.
  rig.files.writeByHand(kCommandsPath, "<vandel>");
  EXPECT_TRUE(rig.followFileOnDisk().problem.has_value());
}

TEST(ShortcutStoreFileOnDisk, AChangedFileIsTakenOnlyOnceItHasStayedTheSameForTheSettleTime) {
  using std::chrono::milliseconds;
  StoreRig rig({{"C:\\x", "", {"a"}}});
  rig.files.reads = 0;  // its opening
  const std::string first = commandsXml({{"C:\\h", "", {"h"}}});
  const std::string second = commandsXml({{"C:\\h", "", {"h"}}, {"C:\\i", "", {"i"}}});
  const struct {
    const char* what;
    const std::string* written;  // by another program just before the look, when given
    milliseconds at;
    std::optional<milliseconds> lookAgainIn;
    bool reloaded;
  } looks[] = {
      {"a change is seen", &first, milliseconds(1000), kFileSettleTime, false},
      {"too soon to tell", nullptr, milliseconds(1150), kFileSettleTime - milliseconds(150), false},
      {"written again meanwhile: waited for afresh", &second, milliseconds(1300), kFileSettleTime, false},
      {"not yet settled", nullptr, milliseconds(1699), milliseconds(1), false},
      {"settled", nullptr, milliseconds(1700), std::nullopt, true},
      {"taken", nullptr, milliseconds(1800), std::nullopt, false},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(look.what);
    if (look.written) rig.files.writeByHand(kCommandsPath, *look.written);
    const FileOnDiskCheck check = rig.store.followFileOnDisk(look.at);
    EXPECT_EQ(check.lookAgainIn, look.lookAgainIn);
    EXPECT_EQ(check.reloaded, look.reloaded);
    EXPECT_FALSE(check.problem.has_value());
  }
  EXPECT_EQ(rig.files.reads, 1) << "read once, when settled";
  EXPECT_EQ(rig.store.FindPathByCommand("i").path, "C:\\i");
}

// A sync program writing a large commands.xml in place, a step every 300 ms: every step is a change the
// window looks at, and none is read or told until the file stops changing.
TEST(ShortcutStoreFileOnDisk, AFileWrittenInStepsIsNeitherReadNorToldUntilItStops) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  rig.files.reads = 0;  // its opening
  std::vector<Shortcut> many;
  for (int i = 0; i < 50; ++i) many.push_back({"C:\\s" + std::to_string(i), "", {"s" + std::to_string(i)}});
  const std::string whole = commandsXml(many);
  constexpr std::size_t kSteps = 10;
  for (std::size_t step = 1; step < kSteps; ++step) {
    SCOPED_TRACE(step);
    rig.files.writeByHand(kCommandsPath, whole.substr(0, whole.size() * step / kSteps));
    const FileOnDiskCheck check = rig.store.followFileOnDisk(rig.clock);
    EXPECT_FALSE(check.problem.has_value()) << *check.problem;
    EXPECT_FALSE(check.reloaded);
    rig.clock += std::chrono::milliseconds(300);
  }
  rig.files.writeByHand(kCommandsPath, whole);
  const FileOnDiskCheck last = rig.followFileOnDisk();
  EXPECT_TRUE(last.reloaded);
  EXPECT_FALSE(last.problem.has_value());
  EXPECT_EQ(rig.files.reads, 1);
  EXPECT_EQ(rig.store.FindPathByCommand("s49").path, "C:\\s49");
}

// Each version of the file is told at most once, whatever its reason says; one told is not read again.
TEST(ShortcutStoreFileOnDisk, ARefusedFileIsToldOncePerVersionAndNotReadAgain) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  rig.files.reads = 0;  // its opening
  const struct {
    const char* what;
    std::function<void(StoreRig&)> change;
    bool told;
    int reads;  // so far
  } steps[] = {
      {"a version that does not parse", [](StoreRig& r) { r.files.writeByHand(kCommandsPath, kBrokenFile); },
       true, 1},
      {"another file of the folder changes", [](StoreRig& r) { r.files.writeByHand("C:\\notes.txt", "n"); },
       false, 1},
      {"the same bytes written again: another version, the same reason",
       [](StoreRig& r) { r.files.writeByHand(kCommandsPath, kBrokenFile); }, true, 2},
      {"the file cannot be examined", [](StoreRig& r) { r.files.unreachable[kCommandsPath] = "Gone"; }, true,
       2},
      {"still not", [](StoreRig&) {}, false, 2},
      {"examined again, unchanged", [](StoreRig& r) { r.files.unreachable.clear(); }, false, 2},
      {"put right",
       [](StoreRig& r) {
         r.files.writeByHand(kCommandsPath, commandsXml({{"C:\\h", "", {"h"}}}));
       },
       false, 3},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(rig);
    EXPECT_EQ(rig.followFileOnDisk().problem.has_value(), step.told);
    EXPECT_EQ(rig.files.reads, step.reads);
  }
  EXPECT_EQ(rig.store.FindPathByCommand("h").path, "C:\\h");
}

TEST(ShortcutStoreFileOnDisk, ADocumentThatCouldNotBeOpenedOpensOnceTheFileIsPutRight) {
  StoreRig rig;
  EXPECT_THROW(rig.open(kBrokenFile), Error);
  EXPECT_FALSE(rig.followFileOnDisk().problem.has_value()) << "start-up has told it";
  rig.files.writeByHand(kCommandsPath, commandsXml({{"C:\\h", "", {"h"}}}));
  EXPECT_TRUE(rig.followFileOnDisk().reloaded);
  EXPECT_TRUE(rig.store.isOpen());
  rig.store.AddShortcut("C:\\n", "", {"n"});
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\h\rcommands: h", "C:\\n\rcommands: n"}));
}

TEST(ShortcutStoreFileOnDisk, ARemovedFileIsWrittenAgainFromTheDocumentInUse) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  rig.files.removeFile(kCommandsPath);
  EXPECT_FALSE(rig.followFileOnDisk().reloaded);
  rig.store.AddShortcut("C:\\n", "", {"n"});
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\x\rcommands: a", "C:\\n\rcommands: n"}));
}

}  // namespace
}  // namespace vandrel::store::testing
