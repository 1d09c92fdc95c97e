#include <gtest/gtest.h>

#include <set>

#include "panel/CommandGrid.h"
#include "platform/Error.h"

namespace vandrel::panel {
namespace {

// "word:exists" per row, the current one marked with '*'.
std::string Show(const CommandGrid& grid) {
  std::string out;
  for (size_t i = 0; i < grid.rows().size(); ++i) {
    if (i) out += ' ';
    if (static_cast<int>(i) == grid.current()) out += '*';
    out += grid.rows()[i].word + ":" + ExistsText(grid.rows()[i].exists);
  }
  return out;
}

const std::set<std::string> kBound = {"a", "b", "other"};
const CommandGrid::BoundCheck kIsBound = [](const std::string& word) { return kBound.count(word) != 0; };

TEST(CommandGrid, FillsWithTheShortcutsWordsAllBound) {
  CommandGrid grid;
  grid.Fill({"a", "b"});
  EXPECT_EQ(Show(grid), "*a:yes b:yes");
  grid.Clear();
  EXPECT_EQ(Show(grid), "*:");  // always a row to type into
}

TEST(CommandGrid, RefusesRepeatedWordsAndEqualsSigns) {
  CommandGrid grid;
  grid.Fill({"a", "b"});
  grid.MoveTo(1, kIsBound);
  try {
    grid.SetWord("A");
    FAIL() << "a repeated word was taken";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "A key with the name of \"A\" already exists");
  }
  try {
    grid.SetWord("x=y");
    FAIL() << "a word with = was taken";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Key may not contain equals sign (\"=\")");
  }
  EXPECT_EQ(Show(grid), "a:yes *b:yes");
  grid.SetWord("B");  // its own word in another case is no repeat
  EXPECT_EQ(Show(grid), "a:yes *B:yes");
}

TEST(CommandGrid, AddsRowsOnlyBesideAWord) {
  CommandGrid grid;
  EXPECT_FALSE(grid.AppendRow());
  EXPECT_FALSE(grid.InsertRow());
  grid.Fill({"a", "b"});
  EXPECT_FALSE(grid.AppendRow());  // Down adds only on the last row
  grid.MoveTo(1, kIsBound);
  ASSERT_TRUE(grid.AppendRow());
  EXPECT_EQ(Show(grid), "a:yes b:yes *:");
  EXPECT_FALSE(grid.AppendRow());
  grid.CancelEdit();  // Escape on the new empty row takes it away
  EXPECT_EQ(Show(grid), "a:yes *b:yes");
  ASSERT_TRUE(grid.InsertRow());
  EXPECT_EQ(Show(grid), "a:yes *: b:yes");
  grid.SetWord("new");
  grid.LookUpCurrent(kIsBound);
  EXPECT_EQ(Show(grid), "a:yes *new:no b:yes");
  grid.DeleteRow();
  EXPECT_EQ(Show(grid), "a:yes *b:yes");
}

TEST(CommandGrid, KeepsTheExistsColumnUpToDate) {
  CommandGrid grid;
  grid.Fill({"a", "gone"});
  grid.MoveTo(1, kIsBound);
  EXPECT_EQ(Show(grid), "a:yes *gone:no");  // moving looks every word up
  grid.SetWord("other");
  grid.LookUpCurrent(kIsBound);
  EXPECT_EQ(Show(grid), "a:yes *other:yes");
  grid.SetWord("");
  grid.LookUpCurrent(kIsBound);
  EXPECT_EQ(Show(grid), "a:yes *:");
  grid.MoveTo(0, kIsBound);  // a row left with neither word nor value goes
  EXPECT_EQ(Show(grid), "*a:yes");
  grid.AppendRow();
  grid.Leave(kIsBound);
  EXPECT_EQ(Show(grid), "a:yes *:");
}

TEST(CommandGrid, KeysActOnTheCurrentRow) {
  struct Case {
    std::vector<std::string> words;
    int row;
    GridKey key;
    bool ctrl;
    GridKeyResult expected;
    std::string rows;
  };
  const Case cases[] = {
      {{"a", "b"}, 1, GridKey::Down, false, {true, true}, "a:yes b:yes *:"},
      {{"a", "b"}, 0, GridKey::Down, false, {false, false}, "*a:yes b:yes"},  // the list view moves down
      {{}, 0, GridKey::Down, false, {true, false}, "*:"},                     // no word, no new row
      {{"a", "b"}, 1, GridKey::Insert, false, {true, true}, "a:yes *: b:yes"},
      {{}, 0, GridKey::Insert, false, {true, false}, "*:"},
      {{"a", "b"}, 0, GridKey::Delete, true, {true, false}, "*b:yes"},
      {{"a", "b"}, 0, GridKey::Delete, false, {false, false}, "*a:yes b:yes"},  // Delete alone: the editor's
      {{"a", "gone"}, 1, GridKey::Enter, false, {true, true}, "a:yes *gone:no"},
      {{"a", "gone"}, 1, GridKey::F2, false, {true, true}, "a:yes *gone:no"},
      {{"a", "gone"}, 1, GridKey::Escape, false, {true, false}, "a:yes *gone:no"},
      {{"a", "b"}, 0, GridKey::Other, true, {false, false}, "*a:yes b:yes"},
  };
  for (const Case& c : cases) {
    CommandGrid grid;
    grid.Fill(c.words);
    grid.MoveTo(c.row, [](const std::string&) { return true; });  // the rows as filled, all bound
    const GridKeyResult result = grid.KeyDown(c.key, c.ctrl, kIsBound);
    SCOPED_TRACE(static_cast<int>(c.key));
    EXPECT_EQ(result.handled, c.expected.handled);
    EXPECT_EQ(result.edit, c.expected.edit);
    EXPECT_EQ(Show(grid), c.rows);
  }
}

TEST(CommandGrid, WordsToSaveTellNewFromKept) {
  CommandGrid grid;
  grid.Fill({"a"});
  grid.AppendRow();
  grid.SetWord("fresh");
  grid.AppendRow();
  grid.SetWord("other");
  grid.Leave(kIsBound);
  GridWords words = grid.Words();
  EXPECT_EQ(words.added, (std::vector<std::string>{"fresh"}));
  EXPECT_EQ(words.all, (std::vector<std::string>{"a", "fresh", "other"}));
}

}  // namespace
}  // namespace vandrel::panel
