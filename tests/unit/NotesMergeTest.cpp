#include <gtest/gtest.h>

#include "panel/NotesMerge.h"

namespace vandrel::panel {
namespace {

constexpr char kKept[] = "KEPT";

// The memo took "a" from the file; then the memo holds `ours`, the file `theirs`.
TEST(NotesMerge, NeitherSidesTextIsLost) {
  const struct {
    const char* name;
    std::string ours;
    std::optional<std::string> theirs;
    std::string text;
    bool write;
  } kCases[] = {
      {"memo and file unchanged", "a", "a", "a", true},
      {"memo edited, file unchanged", "a\r\nb", "a", "a\r\nb", true},
      {"memo unchanged, file changed outside", "a", "c", "c", false},
      {"both changed", "a\r\nb", "c", "a\r\nb\r\n\r\nKEPT\r\nc", true},
      {"both changed alike", "c", "c", "c", false},
      {"memo cleared, file changed outside", "", "c", "KEPT\r\nc", true},
      {"file deleted outside, memo unchanged", "a", std::nullopt, "a", true},
      {"file deleted outside, memo edited", "b", std::nullopt, "b", true},
      {"file emptied outside, memo unchanged", "a", "", "", false},
      {"file emptied outside, memo edited", "b", "", "b", true},
  };
  for (const auto& c : kCases) {
    const NotesMerge merge = MergeNotes("a", c.ours, c.theirs, kKept);
    EXPECT_EQ(merge.text, c.text) << c.name;
    EXPECT_EQ(merge.write, c.write) << c.name;
  }
}

TEST(NotesMerge, TheKeptLineNamesTheFileAndTheMomentItWasFound) {
  EXPECT_EQ(KeptNotesLine({2026, 3, 7, 9, 5, 59}), "notes.txt as changed outside Vandrel, 2026-03-07 09:05:");
}

}  // namespace
}  // namespace vandrel::panel
