// A sync engine's conflict copy of notes.txt is merged into it by keeping both: nothing either machine
// wrote is dropped, and both machines write the same text.

#include <gtest/gtest.h>

#include "fakes/Latin1CodePage.h"
#include "fakes/MemoryFileSystem.h"
#include "panel/NotesCopyMerge.h"

namespace vandrel::panel {
namespace {

constexpr char kCopy[] = "notes.sync-conflict-20270104-153012-ABCDEF7.txt";
// 2027-01-04 15:30:12 and 16:05:00 UTC, in 100 ns from 1601.
constexpr std::uint64_t kEarlier = 134435502120000000;
constexpr std::uint64_t kLater = 134435523000000000;

TEST(NotesCopyMerge, KeepsWhatOnlyOneSideHasUnderALineNamingItsFileAndTime) {
  const struct {
    const char* name;
    const char* earlier;  // the copy's
    const char* later;    // notes.txt's
    std::string merged;
  } kCases[] = {
      {"the same notes", "a\r\nb", "a\r\nb", "a\r\nb"},
      {"lines added on one side only", "a", "a\r\nb\r\nc", "a\r\nb\r\nc"},
      {"a line added at the end on each side", "a\r\nmine", "a\r\ntheirs",
       "a\r\n\r\nnotes.txt, saved 2027-01-04 16:05 UTC:\r\ntheirs\r\n\r\n" + std::string(kCopy) +
           ", saved 2027-01-04 15:30 UTC:\r\nmine"},
      {"the middle changed on each side, the end kept once", "top\r\nx\r\nend", "top\r\ny\r\nend",
       "top\r\n\r\nnotes.txt, saved 2027-01-04 16:05 UTC:\r\ny\r\n\r\n" + std::string(kCopy) +
           ", saved 2027-01-04 15:30 UTC:\r\nx\r\n\r\nend"},
      {"nothing in common", "one", "two",
       "notes.txt, saved 2027-01-04 16:05 UTC:\r\ntwo\r\n\r\n" + std::string(kCopy) +
           ", saved 2027-01-04 15:30 UTC:\r\none"},
  };
  for (const auto& c : kCases) {
    const NotesVersion file{"notes.txt", kLater, c.later}, copy{kCopy, kEarlier, c.earlier};
    EXPECT_EQ(MergeNotesVersions(file, copy), c.merged) << c.name;
    // The other machine, which has the same two files, writes the same.
    EXPECT_EQ(MergeNotesVersions(copy, file), c.merged) << c.name;
  }
}

constexpr char kData[] = "D:\\Sync\\Vandrel\\";
constexpr char kLocal[] = "C:\\Users\\me\\AppData\\Local\\Vandrel1.0\\";

TEST(NotesCopyMerge, WritesTheMergeOverTheFileItReadAndMovesTheCopyAway) {
  fakes::MemoryFileSystem files;
  fakes::Latin1CodePage codePage;
  const std::string notes = std::string(kData) + "notes.txt", copy = std::string(kData) + kCopy;
  files.files[notes] = "a\r\nmine\r\n";
  files.writeTimes[notes] = kLater;
  files.files[copy] = "a\r\ntheirs\r\n";
  files.writeTimes[copy] = kEarlier;
  NotesCopyMerge merge(files, codePage, kLocal);

  EXPECT_EQ(merge.look(kData),
            "The notes of another machine were merged into notes.txt: what only one machine "
            "had is kept, under a line naming where it came from.");
  EXPECT_EQ(files.files[notes], "a\r\n\r\nnotes.txt, saved 2027-01-04 16:05 UTC:\r\nmine\r\n\r\n" +
                                    std::string(kCopy) + ", saved 2027-01-04 15:30 UTC:\r\ntheirs\r\n");
  EXPECT_EQ(files.files[notes + ".bak"], "a\r\nmine\r\n");
  EXPECT_EQ(files.files.count(copy), 0u);
  EXPECT_EQ(files.files[std::string(kLocal) + "sync\\merged copies\\" + kCopy], "a\r\ntheirs\r\n");
  EXPECT_EQ(merge.look(kData), std::nullopt);
}

TEST(NotesCopyMerge, ACopyThatCannotBeReadIsLeftAndToldOnce) {
  fakes::MemoryFileSystem files;
  fakes::Latin1CodePage codePage;
  const std::string notes = std::string(kData) + "notes.txt", copy = std::string(kData) + kCopy;
  files.files[notes] = "a\r\n";
  files.files[copy] = std::string((16u << 20) + 1, 'x');
  NotesCopyMerge merge(files, codePage, kLocal);

  const std::optional<std::string> told = merge.look(kData);
  ASSERT_TRUE(told);
  EXPECT_EQ(
      told->rfind(
          "The copy \"" + std::string(kCopy) + "\" that a sync program made of notes.txt cannot be read", 0),
      0u)
      << *told;
  EXPECT_EQ(files.files[notes], "a\r\n");
  EXPECT_EQ(files.files.count(copy), 1u);
  EXPECT_EQ(merge.look(kData), std::nullopt);
}

}  // namespace
}  // namespace vandrel::panel
