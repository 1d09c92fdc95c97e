#include <gtest/gtest.h>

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
  void setMemoText(const std::string& text) override { memo = text; }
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
};

struct NotesRig {
  fakes::MemoryFileSystem files;
  fakes::Latin1CodePage ansi;
  NotesActions actions{files, ansi, kNotes};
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
  EXPECT_FALSE(rig.actions.PrepareFile());
  EXPECT_EQ(rig.files.files.at(kNotes), "");
  rig.files.files[kNotes] = "kept";
  EXPECT_TRUE(rig.actions.PrepareFile());
  EXPECT_EQ(rig.files.files.at(kNotes), "kept");
  rig.files.files[kNotes] = std::string(kNotesFileSizeLimit + 1, 'n');
  EXPECT_THROW(rig.actions.PrepareFile(), Error);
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

}  // namespace
}  // namespace vandrel::panel
