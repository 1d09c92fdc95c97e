#include <gtest/gtest.h>

#include "fakes/Latin1CodePage.h"
#include "panel/NotesFile.h"

namespace vandrel::panel {
namespace {

using Lines = std::vector<std::string>;

TEST(NotesFile, WritesLinesInTheCodePageWhenTheyFitAndUtf8Otherwise) {
  fakes::Latin1CodePage ansi;
  const struct {
    Lines lines;
    std::string bytes;
  } kCases[] = {
      {{}, ""},
      {{"a", "b"}, "a\r\nb\r\n"},
      {{""}, "\r\n"},
      {{"caf\xC3\xA9"}, "caf\xE9\r\n"},
      {{"caf\xC3\xA9", "\xE2\x82\xAC 5"},
       "\xEF\xBB\xBF"
       "caf\xC3\xA9\r\n\xE2\x82\xAC 5\r\n"},
      // Characters that fit, but whose ANSI bytes would be read as UTF-8 (found by NotesFileFuzz), or
      // as the byte-order mark.
      {{"\xC3\x98\xC2\x98"},
       "\xEF\xBB\xBF"
       "\xC3\x98\xC2\x98\r\n"},
      {{"\xC3\xAF\xC2\xBB\xC2\xBFx"},
       "\xEF\xBB\xBF"
       "\xC3\xAF\xC2\xBB\xC2\xBFx\r\n"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(NotesFileBytes(c.lines, ansi), c.bytes);
    EXPECT_EQ(NotesFromFile(c.bytes, ansi), c.lines) << c.bytes;  // and back
  }
}

TEST(NotesFile, ReadsAnyLineEndAndTellsUtf8FromTheCodePage) {
  fakes::Latin1CodePage ansi;
  const struct {
    std::string bytes;
    Lines lines;
  } kCases[] = {
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"caf\xC3\xA9", {"caf\xC3\xA9"}},                // valid UTF-8 without a mark
      {"caf\xE9", {"caf\xC3\xA9"}},                    // not UTF-8: the code page
      {"\xC3\xA9\xE9", {"\xC3\x83\xC2\xA9\xC3\xA9"}},  // one bad sequence makes the whole file ANSI
      {"\xEF\xBB\xBFx\r\n", {"x"}},
      {"\xED\xA0\x80", {"\xC3\xAD\xC2\xA0\xC2\x80"}},  // an encoded surrogate is no UTF-8
      // Marked as UTF-8 but not all of it: read as the memo shows it (found by NotesFileFuzz).
      {"\xEF\xBB\xBF"
       "c\xC3\xA9 \xE2\x82t\xFF\n",
       {"c\xC3\xA9 \xEF\xBF\xBDt\xEF\xBF\xBD"}},
  };
  for (const auto& c : kCases) EXPECT_EQ(NotesFromFile(c.bytes, ansi), c.lines) << c.bytes;
}

// The memo's text and its lines, each made of the other. A last line that is empty is the one case of a
// break after the last: without it, notes ending with an empty line lost it at each saving.
TEST(NotesFile, MemoTextAndItsLinesGiveEachOtherBack) {
  const struct {
    Lines lines;
    std::string memo;
  } kCases[] = {
      {{}, ""},
      {{"a", "", "b"}, "a\r\n\r\nb"},
      {{"a", ""}, "a\r\n\r\n"},
      {{""}, "\r\n"},
      {{"one", "two", "three", ""}, "one\r\ntwo\r\nthree\r\n\r\n"},  // found by NotesFileFuzz
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(JoinLines(c.lines), c.memo);
    EXPECT_EQ(SplitLines(c.memo), c.lines) << c.memo;
  }
  EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));  // as typed, with a break at the end
}

}  // namespace
}  // namespace vandrel::panel
