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
    EXPECT_TRUE(rig.store.AddShortcut("C:\\n", "", c.words));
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
  EXPECT_FALSE(rig.store.followFileOnDisk().reloaded);
  rig.store.AddShortcut("C:\\n", "", {"n"});
  EXPECT_FALSE(rig.store.followFileOnDisk().reloaded);

  // Other bytes under the same identity: only a change of identity makes the store read the file.
  std::string same = rig.file();
  same.replace(same.find("C:\\n"), 4, "C:\\m");
  rig.file() = same;
  EXPECT_FALSE(rig.store.followFileOnDisk().reloaded);
  EXPECT_EQ(rig.store.FindPathByCommand("n").path, "C:\\n");
  rig.store.AddCommands("C:\\x", "", {"b"});
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\x\rcommands: a, b", "C:\\n\rcommands: n"}));
}

TEST(ShortcutStoreFileOnDisk, AChangeInTheFolderLoadsTheChangedFile) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  rig.files.writeByHand(kCommandsPath, commandsXml({{"C:\\x", "", {"a"}}, {"C:\\h", "", {"h"}}}));
  const FileOnDiskCheck check = rig.store.followFileOnDisk();
  EXPECT_TRUE(check.reloaded);
  EXPECT_FALSE(check.problem.has_value());
  EXPECT_EQ(rig.store.FindPathByCommand("h").path, "C:\\h");
  EXPECT_EQ(rig.files.writes, 0) << "loading writes nothing";
  EXPECT_FALSE(rig.store.followFileOnDisk().reloaded) << "once";
}

TEST(ShortcutStoreFileOnDisk, AChangedFileThatDoesNotParseIsToldOnceAndNeverWrittenOver) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  rig.files.writeByHand(kCommandsPath, kBrokenFile);
  const FileOnDiskCheck check = rig.store.followFileOnDisk();
  EXPECT_FALSE(check.reloaded);
  ASSERT_TRUE(check.problem.has_value());
  EXPECT_NE(check.problem->find(std::string(kCommandsPath) + ": "), std::string::npos) << *check.problem;
  EXPECT_NE(check.problem->find("(line 2)"), std::string::npos) << *check.problem;
  EXPECT_FALSE(rig.store.followFileOnDisk().problem.has_value()) << "told once";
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
  EXPECT_FALSE(rig.store.followFileOnDisk().problem.has_value()) << "the save told it already";

  // A later good edit is taken in, the kept change made on it, and saved with the next change.
  rig.files.writeByHand(kCommandsPath, commandsXml({{"C:\\h", "", {"h"}}}));
  EXPECT_TRUE(rig.store.followFileOnDisk().reloaded);
  EXPECT_EQ(rig.items(), (Items{"C:\\h\rcommands: h", "C:\\n\rcommands: n"}));
  rig.store.AddCommands("C:\\h", "", {"i"});
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\h\rcommands: h, i", "C:\\n\rcommands: n"}));

  // A second bad edit is told again.
  rig.files.writeByHand(kCommandsPath, "<vandel>");
  EXPECT_TRUE(rig.store.followFileOnDisk().problem.has_value());
}

TEST(ShortcutStoreFileOnDisk, ADocumentThatCouldNotBeOpenedOpensOnceTheFileIsPutRight) {
  StoreRig rig;
  EXPECT_THROW(rig.open(kBrokenFile), Error);
  EXPECT_FALSE(rig.store.followFileOnDisk().problem.has_value()) << "start-up has told it";
  rig.files.writeByHand(kCommandsPath, commandsXml({{"C:\\h", "", {"h"}}}));
  EXPECT_TRUE(rig.store.followFileOnDisk().reloaded);
  EXPECT_TRUE(rig.store.isOpen());
  EXPECT_TRUE(rig.store.AddShortcut("C:\\n", "", {"n"}));
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\h\rcommands: h", "C:\\n\rcommands: n"}));
}

TEST(ShortcutStoreFileOnDisk, ARemovedFileIsWrittenAgainFromTheDocumentInUse) {
  StoreRig rig({{"C:\\x", "", {"a"}}});
  rig.files.removeFile(kCommandsPath);
  EXPECT_FALSE(rig.store.followFileOnDisk().reloaded);
  rig.store.AddShortcut("C:\\n", "", {"n"});
  EXPECT_EQ(rig.savedItems(), (Items{"C:\\x\rcommands: a", "C:\\n\rcommands: n"}));
}

}  // namespace
}  // namespace vandrel::store::testing
