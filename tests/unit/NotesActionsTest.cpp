#include <gtest/gtest.h>

#include <functional>

#include "fakes/FixedClock.h"
#include "fakes/Latin1CodePage.h"
#include "fakes/MemoryFileSystem.h"
#include "panel/NotesActions.h"
#include "platform/Error.h"

namespace vandrel::panel {
namespace {

constexpr char kNotes[] = "C:\\data\\notes.txt";
constexpr char kOther[] = "C:\\other.txt";

// The page as a user would answer it: every question answered `answer`, the dialogs giving `chosen`.
struct ScriptedView : NotesView {
  std::string memoText() override { return memo; }
  void setMemoText(const std::string& text) override {
    memo = text;
    ++memoSets;
  }
  bool confirm(const std::string& question) override {
    questions.push_back(question);
    return answer;
  }
  std::optional<std::string> chooseFileToImport() override { return chosen; }
  std::optional<std::string> chooseFileToExport() override { return chosen; }

  std::string memo;
  bool answer = true;
  std::optional<std::string> chosen = kOther;
  std::vector<std::string> questions;
  int memoSets = 0;
};

struct NotesRig {
  fakes::MemoryFileSystem files;
  fakes::Latin1CodePage ansi;
  fakes::FixedClock clock;
  NotesActions actions{files, ansi, clock, kNotes};
  ScriptedView view;
};

TEST(NotesActions, LoadReadsTheFileOrCreatesItEmpty) {
  NotesRig rig;
  rig.view.memo = "unsaved";
  rig.actions.Load(rig.view);
  EXPECT_EQ(rig.view.memo, "");
  EXPECT_EQ(rig.files.files.at(kNotes), "");

  rig.files.files[kNotes] = "a\nb\xE9";
  rig.actions.Load(rig.view);
  EXPECT_EQ(rig.view.memo, "a\r\nb\xC3\xA9");
}

// Made ready without a memo to read into: a missing file is created empty, one that is there is
// left as it is, and one above the limit is refused as Load refuses it.
TEST(NotesActions, PrepareFileCreatesAMissingFileAndRefusesALargeOne) {
  NotesRig rig;
  PrepareNotesFile(rig.files, kNotes);
  EXPECT_EQ(rig.files.files.at(kNotes), "");
  rig.files.files[kNotes] = "kept";
  PrepareNotesFile(rig.files, kNotes);
  EXPECT_EQ(rig.files.files.at(kNotes), "kept");
  rig.files.files[kNotes] = std::string(kNotesFileSizeLimit + 1, 'n');
  EXPECT_THROW(PrepareNotesFile(rig.files, kNotes), Error);
  EXPECT_EQ(rig.files.files.at(kNotes).size(), kNotesFileSizeLimit + 1);
}

TEST(NotesActions, SaveAndClear) {
  NotesRig rig;
  rig.view.memo = "a\r\nb";
  rig.actions.Save(rig.view);
  EXPECT_EQ(rig.files.files.at(kNotes), "a\r\nb\r\n");

  rig.view.answer = false;
  rig.actions.Clear(rig.view);
  EXPECT_EQ(rig.view.memo, "a\r\nb");
  EXPECT_EQ(rig.files.files.at(kNotes), "a\r\nb\r\n");
  rig.view.answer = true;
  rig.actions.Clear(rig.view);
  EXPECT_EQ(rig.view.questions.back(), "Are you sure you want to clear all notes?");
  EXPECT_EQ(rig.view.memo, "");
  EXPECT_EQ(rig.files.files.at(kNotes), "");
}

TEST(NotesActions, ImportAsksOnlyWhenTheMemoHoldsText) {
  const struct {
    std::string memo;
    bool asks;
  } kCases[] = {{"", false}, {"\r\n", true}, {"old", true}};
  for (const auto& c : kCases) {
    NotesRig rig;
    rig.files.files[kOther] = "x\ny\n";
    rig.view.memo = c.memo;
    rig.actions.Import(rig.view);
    EXPECT_EQ(rig.view.questions.size(), c.asks ? 1u : 0u) << c.memo;
    EXPECT_EQ(rig.view.memo, "x\r\ny");
    EXPECT_EQ(rig.files.files.at(kNotes), "x\r\ny\r\n");
  }
  NotesRig declined;
  declined.files.files[kOther] = "x";
  declined.view.memo = "old";
  declined.view.answer = false;
  declined.actions.Import(declined.view);
  EXPECT_EQ(declined.view.memo, "old");
  EXPECT_FALSE(declined.files.files.count(kNotes));
  EXPECT_EQ(declined.view.questions.at(0),
            "Importing file into notes will overwrite existing ones!\r To add file to the end of notes use "
            "\"append\" button.\r\rDo you want to continue?");
}

TEST(NotesActions, AppendPutsTwoEmptyLinesBeforeTheFileUnlessTheMemoIsEmpty) {
  const struct {
    std::string memo;
    std::string expected;
  } kCases[] = {{"", "x\r\ny"}, {"old", "old\r\n\r\n\r\nx\r\ny"}, {"old\r\n", "old\r\n\r\n\r\nx\r\ny"}};
  for (const auto& c : kCases) {
    NotesRig rig;
    rig.files.files[kOther] = "x\r\ny";
    rig.view.memo = c.memo;
    rig.actions.Append(rig.view);
    EXPECT_TRUE(rig.view.questions.empty());
    EXPECT_EQ(rig.view.memo, c.expected);
    EXPECT_EQ(rig.files.files.at(kNotes), c.expected + "\r\n");
  }
}

TEST(NotesActions, ExportWritesOnlyTheChosenFile) {
  NotesRig rig;
  rig.files.files[kNotes] = "kept\r\n";
  rig.view.memo = "\xE2\x82\xAC";  // not in the code page: UTF-8 with its mark
  rig.actions.Export(rig.view);
  EXPECT_EQ(rig.files.files.at(kOther), "\xEF\xBB\xBF\xE2\x82\xAC\r\n");
  EXPECT_EQ(rig.files.files.at(kNotes), "kept\r\n");
}

TEST(NotesActions, CancelledDialogsAndFailedWritesChangeNothing) {
  NotesRig rig;
  rig.files.files[kNotes] = "kept\r\n";
  rig.files.files[kOther] = "new";
  rig.actions.Load(rig.view);
  rig.view.memo = "memo";
  rig.view.chosen.reset();
  rig.actions.Import(rig.view);
  rig.actions.Append(rig.view);
  rig.actions.Export(rig.view);
  EXPECT_EQ(rig.view.memo, "memo");
  EXPECT_EQ(rig.files.writes, 0);

  rig.view.chosen = kOther;
  for (void (NotesActions::*action)(NotesView&) :
       {&NotesActions::Import, &NotesActions::Append, &NotesActions::Clear}) {
    rig.files.failNextWrites = 1;
    EXPECT_THROW((rig.actions.*action)(rig.view), Error);
    EXPECT_EQ(rig.view.memo, "memo");
    EXPECT_EQ(rig.files.files.at(kNotes), "kept\r\n");
  }
  rig.files.files.erase(kOther);
  EXPECT_THROW(rig.actions.Import(rig.view), Error);  // the file went away after it was chosen
  EXPECT_EQ(rig.view.memo, "memo");
}

// A notes file above the limit is refused before it is read, and nothing saves over it: not the save
// (which the auto-save at closing is), the clear, an import or an append; the memo keeps none of it.
TEST(NotesActions, ANotesFileAboveTheLimitIsRefusedAndNeverSavedOver) {
  NotesRig rig;
  const std::string large(kNotesFileSizeLimit + 1, 'n');
  rig.files.files[kNotes] = large;
  rig.files.files[kOther] = "x";
  rig.view.memo = "unsaved";
  const std::string refusal =
      "The notes file \"C:\\data\\notes.txt\" is larger than 16 MB and was not read: the notes are not "
      "saved over it.";
  for (void (NotesActions::*action)(NotesView&) :
       {&NotesActions::Load, &NotesActions::Save, &NotesActions::Clear, &NotesActions::Import,
        &NotesActions::Append}) {
    try {
      (rig.actions.*action)(rig.view);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), refusal);
    }
    EXPECT_EQ(rig.view.memo, "");
    EXPECT_TRUE(rig.files.files.at(kNotes) == large);
  }
  EXPECT_EQ(rig.files.writes, 0);
}

// Up to the limit a file is read; an import or append source above it is refused
// unread, and notes that would grow past it are not saved; neither changes the memo or the file.
TEST(NotesActions, FilesAndNotesUpToTheLimit) {
  NotesRig rig;
  const std::string atLimit = std::string(kNotesFileSizeLimit - 2, 'a') + "\r\n";
  rig.files.files[kNotes] = atLimit;
  rig.actions.Load(rig.view);
  EXPECT_EQ(rig.view.memo.size(), kNotesFileSizeLimit - 2);

  rig.view.memo = "old";
  rig.actions.Save(rig.view);
  const struct {
    std::string source;
    std::string error;
  } kCases[] = {
      {std::string(kNotesFileSizeLimit + 1, 'b'),
       "The file \"C:\\other.txt\" is larger than 16 MB, more than the notes can hold, and was not read."},
      {std::string(kNotesFileSizeLimit - 4, 'b'), "The notes would be larger than 16 MB and were not saved."},
  };
  for (const auto& c : kCases) {
    rig.files.files[kOther] = c.source;
    try {
      rig.actions.Append(rig.view);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), c.error);
    }
    EXPECT_EQ(rig.view.memo, "old");
    EXPECT_EQ(rig.files.files.at(kNotes), "old\r\n");
  }
  rig.files.files[kOther] = kCases[0].source;
  EXPECT_THROW(rig.actions.Import(rig.view), Error);
  EXPECT_EQ(rig.view.memo, "old");
}

// How another program (a sync engine bringing another machine's notes) changes notes.txt.
using OutsideChange = std::function<void(fakes::MemoryFileSystem&)>;

const OutsideChange kNoChange = [](fakes::MemoryFileSystem&) {};
// In place, as an editor saves: the same file id, another size and last-write time.
OutsideChange Rewritten(std::string bytes) {
  return [bytes](fakes::MemoryFileSystem& files) { files.writeByHand(kNotes, bytes); };
}
// Another file renamed into its place, as a sync engine puts it.
OutsideChange Replaced(std::string bytes) {
  return [bytes](fakes::MemoryFileSystem& files) { files.replaceFile(kNotes, bytes, false); };
}
const OutsideChange kDeleted = [](fakes::MemoryFileSystem& files) { files.removeFile(kNotes); };
const OutsideChange kUnreachable = [](fakes::MemoryFileSystem& files) {
  files.unreachable[kNotes] = "The network path was not found.";
};

const std::string kKeptLine = "notes.txt as changed outside Vandrel, 2026-12-26 03:15:";
const std::string kLarge(kNotesFileSizeLimit + 1, 'n');
const std::string kUnreachableError = "Cannot reach \"C:\\data\\notes.txt\". The network path was not found.";

// The page loaded "old"; then its memo holds `memo` and the file is changed outside as the case says,
// and the notes are saved (the save button, or the auto save at closing).
TEST(NotesActions, ASaveWritesOverTheFileItLastReadOrWroteAndKeepsAChangedOnesText) {
  const std::string both = "mine\r\n\r\n" + kKeptLine + "\r\ntheirs";
  const struct {
    const char* name;
    std::string memo;
    OutsideChange outside;
    std::string file;
    std::optional<std::string> backup;  // nothing: none was made
    std::string shown;
    std::string error;
  } kCases[] = {
      {"memo and file unchanged", "old", kNoChange, "old\r\n", "old\r\n", "old", ""},
      {"memo edited, file unchanged", "mine", kNoChange, "mine\r\n", "old\r\n", "mine", ""},
      {"memo unchanged, file changed outside", "old", Rewritten("theirs\n"), "theirs\n", std::nullopt,
       "theirs", ""},
      {"both changed, the file in place", "mine", Rewritten("theirs\n"), both + "\r\n", "theirs\n", both, ""},
      {"both changed, another file in its place", "mine", Replaced("theirs\r\n"), both + "\r\n", "theirs\r\n",
       both, ""},
      {"file deleted outside", "mine", kDeleted, "mine\r\n", std::nullopt, "mine", ""},
      {"file now too large", "mine", Rewritten(kLarge), kLarge, std::nullopt, "mine",
       "The notes file \"C:\\data\\notes.txt\" is larger than 16 MB and was not read: the notes are not "
       "saved "
       "over it."},
      {"file unreadable", "mine", kUnreachable, "old\r\n", std::nullopt, "mine", kUnreachableError},
  };
  for (const auto& c : kCases) {
    NotesRig rig;
    rig.files.files[kNotes] = "old\r\n";
    rig.actions.Load(rig.view);
    rig.view.memo = c.memo;
    c.outside(rig.files);
    std::string error;
    try {
      rig.actions.Save(rig.view);
    } catch (const Error& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_TRUE(rig.files.files.count(kNotes) && rig.files.files.at(kNotes) == c.file) << c.name;
    const auto backup = rig.files.files.find(std::string(kNotes) + ".bak");
    EXPECT_EQ(backup == rig.files.files.end() ? std::nullopt : std::optional(backup->second), c.backup)
        << c.name;
    EXPECT_EQ(rig.view.memo, c.shown) << c.name;
  }
}

// Every action that writes the notes keeps the text of a file changed outside beside its own.
TEST(NotesActions, ClearImportAndAppendKeepTheTextOfAFileChangedOutside) {
  const struct {
    void (NotesActions::*action)(NotesView&);
    std::string shown;
  } kCases[] = {
      {&NotesActions::Clear, kKeptLine + "\r\ntheirs"},
      {&NotesActions::Import, "x\r\n\r\n" + kKeptLine + "\r\ntheirs"},
      {&NotesActions::Append, "old\r\n\r\n\r\nx\r\n\r\n" + kKeptLine + "\r\ntheirs"},
  };
  for (const auto& c : kCases) {
    NotesRig rig;
    rig.files.files[kNotes] = "old\r\n";
    rig.files.files[kOther] = "x";
    rig.actions.Load(rig.view);
    rig.files.writeByHand(kNotes, "theirs\r\n");
    (rig.actions.*c.action)(rig.view);
    EXPECT_EQ(rig.view.memo, c.shown);
    EXPECT_EQ(rig.files.files.at(kNotes), c.shown + "\r\n");
    EXPECT_EQ(rig.files.files.at(std::string(kNotes) + ".bak"), "theirs\r\n");
  }
}

// A change in the data folder: the page loaded "old", then the memo holds `memo` and the file is changed.
TEST(NotesActions, AFileChangedOutsideIsShownUnlessTheMemoIsBeingEdited) {
  const struct {
    const char* name;
    std::string memo;
    OutsideChange outside;
    std::string shown;
    std::optional<std::string> problem;
  } kCases[] = {
      {"file changed in place", "old", Rewritten("theirs\n"), "theirs", std::nullopt},
      {"another file in its place", "old", Replaced("theirs\r\n"), "theirs", std::nullopt},
      {"memo being edited", "mine", Rewritten("theirs\n"), "mine", std::nullopt},
      {"file unchanged", "old", kNoChange, "old", std::nullopt},
      {"file deleted outside", "old", kDeleted, "old", std::nullopt},
      {"file now too large", "old", Rewritten(kLarge), "old", std::nullopt},
      {"file unreadable", "old", kUnreachable, "old", kUnreachableError},
  };
  for (const auto& c : kCases) {
    NotesRig rig;
    rig.files.files[kNotes] = "old\r\n";
    rig.actions.Load(rig.view);
    rig.view.memo = c.memo;
    const int sets = rig.view.memoSets;
    c.outside(rig.files);
    EXPECT_EQ(rig.actions.FollowFile(rig.view), c.problem) << c.name;
    EXPECT_EQ(rig.view.memo, c.shown) << c.name;
    if (c.shown == c.memo) EXPECT_EQ(rig.view.memoSets, sets) << c.name;
  }
}

// What was followed, and what was saved, is the file that the next save writes over without a merge.
TEST(NotesActions, TheFileFollowedOrSavedLastIsTheOneASaveWritesOver) {
  NotesRig rig;
  rig.files.files[kNotes] = "old\r\n";
  rig.actions.Load(rig.view);
  rig.files.writeByHand(kNotes, "theirs\r\n");
  rig.actions.FollowFile(rig.view);
  rig.view.memo = "theirs\r\nmine";
  rig.actions.Save(rig.view);
  EXPECT_EQ(rig.files.files.at(kNotes), "theirs\r\nmine\r\n");
  const int sets = rig.view.memoSets;
  EXPECT_EQ(rig.actions.FollowFile(rig.view), std::nullopt);  // its own save is no change from outside
  rig.view.memo = "mine";
  rig.actions.Save(rig.view);
  EXPECT_EQ(rig.files.files.at(kNotes), "mine\r\n");
  EXPECT_EQ(rig.view.memoSets, sets);
}

}  // namespace
}  // namespace vandrel::panel
