// A sync engine's conflict copy of commands.xml in the data folder is merged into the file, saved as
// every change is, then moved into the local folder; the base is the last file taken in while no copy
// was there.

#include <gtest/gtest.h>

#include "StoreRig.h"
#include "session/ConflictCopyMerge.h"

namespace vandrel::store::testing {
namespace {

constexpr char kDataFolder[] = "C:\\Users\\me\\AppData\\Roaming\\Vandrel1.0\\";
constexpr char kLocalFolder[] = "C:\\Users\\me\\AppData\\Local\\Vandrel1.0\\";
const std::string kCopyName = "commands.sync-conflict-20270104-153012-ABCDEF7.xml";
const std::string kCopyPath = kDataFolder + kCopyName;

const Shortcut kMail{"C:\\mail.exe", "", {"mail"}};
const Shortcut kNotepad{"C:\\np.exe", "", {"np"}};
const Shortcut kCalc{"C:\\calc.exe", "", {"calc"}};

struct CopyRig : StoreRig {
  ConflictCopyMerge copies{files, store, kLocalFolder};

  // commands.xml as the engine left it, the other machine's version beside it, written earlier.
  CopyRig(const std::vector<Shortcut>& base, const std::vector<Shortcut>& file, const std::string& copy) {
    files.files[copies.basePath()] = commandsXml(base);
    files.files[kCommandsPath] = commandsXml(file);
    files.writeTimes[kCommandsPath] = 200;
    store.open(kCommandsPath);
    files.files[kCopyPath] = copy;
    files.writeTimes[kCopyPath] = 100;
  }
};

TEST(ConflictCopyMerge, MergesTheCopySavesItAsEveryChangeAndMovesTheCopyAway) {
  CopyRig rig({kMail}, {kMail, kCalc}, commandsXml({kMail, kNotepad}));
  const std::string before = rig.file();

  EXPECT_EQ(rig.copies.look(kDataFolder, false), "1 shortcut from another machine was merged.");
  EXPECT_EQ(rig.savedItems(), (StoreRig({kMail, kCalc, kNotepad}).items()));
  EXPECT_EQ(rig.files.files[std::string(kCommandsPath) + ".bak"], before);
  EXPECT_EQ(rig.files.files.count(kCopyPath), 0u);
  EXPECT_EQ(rig.files.files[rig.copies.mergedCopiesFolder() + kCopyName], commandsXml({kMail, kNotepad}));
  EXPECT_EQ(rig.files.files[rig.copies.basePath()], rig.file());
  // Told once: nothing is left to merge.
  EXPECT_EQ(rig.copies.look(kDataFolder, true), std::nullopt);
}

TEST(ConflictCopyMerge, WhileSavesAreHeldTheCopyWaitsForTheHeldSave) {
  CopyRig rig({kMail}, {kMail, kCalc}, commandsXml({kMail, kNotepad}));
  rig.store.holdSaves();
  EXPECT_EQ(rig.copies.look(kDataFolder, false), std::nullopt);
  EXPECT_EQ(rig.files.files.count(kCopyPath), 1u);
  rig.store.releaseSaves();
  EXPECT_EQ(rig.copies.look(kDataFolder, false), "1 shortcut from another machine was merged.");
  EXPECT_EQ(rig.savedItems(), (StoreRig({kMail, kCalc, kNotepad}).items()));
}

TEST(ConflictCopyMerge, ACopyThatDoesNotParseIsLeftAsItIsAndToldOnce) {
  CopyRig rig({kMail}, {kMail, kCalc}, "<vandel><shortcut><path>C:\\x");
  const std::string before = rig.file();

  const std::optional<std::string> told = rig.copies.look(kDataFolder, false);
  ASSERT_TRUE(told);
  EXPECT_NE(told->find("\"" + kCopyName + "\" that a sync program made of commands.xml cannot be read ("),
            std::string::npos)
      << *told;
  EXPECT_EQ(rig.file(), before);
  EXPECT_EQ(rig.files.files[kCopyPath], "<vandel><shortcut><path>C:\\x");
  EXPECT_EQ(rig.copies.look(kDataFolder, false), std::nullopt);
  // Put right, it is merged.
  rig.files.writeByHand(kCopyPath, commandsXml({kMail, kNotepad}));
  EXPECT_EQ(rig.copies.look(kDataFolder, false), "1 shortcut from another machine was merged.");
}

TEST(ConflictCopyMerge, TheBaseIsTheLastFileTakenInWhileNoCopyWasThereNeverAnOwnSave) {
  StoreRig rig({kMail, kNotepad});
  ConflictCopyMerge copies(rig.files, rig.store, kLocalFolder);
  copies.look(kDataFolder, /*tookInFile=*/true);
  const std::string takenIn = rig.store.DocumentBytes();
  EXPECT_EQ(rig.files.files[copies.basePath()], takenIn);

  // Saved here while apart: the other machine has not seen this version.
  rig.store.AddShortcut("C:\\calc.exe", "", {"calc"});
  copies.look(kDataFolder, false);
  EXPECT_EQ(rig.files.files[copies.basePath()], takenIn);

  // So a delete made there while this machine added calc stays a delete.
  rig.files.files[kCopyPath] = commandsXml({kMail});
  EXPECT_EQ(copies.look(kDataFolder, false), "1 shortcut deleted on another machine stays deleted.");
  EXPECT_EQ(rig.items(), (StoreRig({kMail, kCalc}).items()));
}

}  // namespace
}  // namespace vandrel::store::testing
