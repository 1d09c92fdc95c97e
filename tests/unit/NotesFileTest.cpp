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
  };
  for (const auto& c : kCases) EXPECT_EQ(NotesFromFile(c.bytes, ansi), c.lines) << c.bytes;
}

TEST(NotesFile, MemoTextJoinsWithoutATrailingBreak) {
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb");
  EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace
}  // namespace vandrel::panel
