#include <gtest/gtest.h>

#include "StoreRig.h"
#include "fakes/MemoryEnvironment.h"
#include "panel/AddCommandRows.h"
#include "panel/AddShortcutAction.h"
#include "platform/Error.h"
#include "store/PathChecks.h"

namespace vandrel::panel {
namespace {

// Names, tops and labels of every row, as "Cmd1@10 AddCmdBtn1|Cmd2@40 AddCmdBtn0".
std::string Layout(const AddCommandRows& rows) {
  std::string out;
  for (int k = 1; k <= rows.count(); ++k) {
    if (k > 1) out += '|';
    out +=
        AddCommandRows::BoxName(k) + "@" + std::to_string(AddCommandRows::TopOf(k)) + " " + rows.LabelName(k);
  }
  return out;
}

std::string Texts(const AddCommandRows& rows) {
  std::string out;
  for (int k = 1; k <= rows.count(); ++k) out += (k > 1 ? "," : "") + rows.text(k);
  return out;
}

TEST(AddCommandRows, RowsAreRenamedAndMovedWhenOneGoes) {
  AddCommandRows rows;
  EXPECT_EQ(Layout(rows), "Cmd1@10 AddCmdBtn0");
  for (const char* word : {"a", "b", "c"}) {
    int k = rows.count();
    rows.Changed(k, word, false);
    if (k < 3) rows.AddRow();
  }
  EXPECT_EQ(Layout(rows), "Cmd1@10 AddCmdBtn1|Cmd2@40 AddCmdBtn2|Cmd3@70 AddCmdBtn0");

  rows.RemoveRow(1);
  EXPECT_EQ(Layout(rows), "Cmd1@10 AddCmdBtn1|Cmd2@40 AddCmdBtn0");
  EXPECT_EQ(Texts(rows), "b,c");
  EXPECT_THROW(rows.RemoveRow(2), std::out_of_range);  // the last row carries "+", not "-"
  rows.RemoveRow(1);
  EXPECT_EQ(Texts(rows), "c");

  rows.AddRow();
  rows.Reset();
  EXPECT_EQ(Layout(rows), "Cmd1@10 AddCmdBtn0");
}

TEST(AddCommandRows, NewRowsTakeTheTopRowsColour) {
  AddCommandRows rows;
  EXPECT_EQ(rows.colour(rows.AddRow()), RowColour::White);
  rows.Changed(1, "np", true);
  EXPECT_EQ(rows.colour(rows.AddRow()), RowColour::Bound);
  rows.Changed(3, "x", false);
  EXPECT_EQ(rows.colour(3), RowColour::New);
}

TEST(AddCommandRows, ScrollsAsLittleAsShowsTheFocusedRow) {
  // Rows at 10, 40, ... 20 high, in a view 297 high: ten rows pass it by 3 pixels.
  const struct {
    int rows;
    int viewHeight;
    std::vector<std::pair<int, int>> focusThenScroll;  // focused row, scroll top after it
  } kCases[] = {
      {9, 297, {{9, 0}, {1, 0}}},    // all fit: nothing moves
      {10, 297, {{10, 3}, {1, 3}}},  // down by the overhang; row 1 still shows whole at 7
      {12, 297, {{11, 33}, {12, 63}, {3, 63}, {2, 40}}},
      {3, 15, {{2, 40}, {1, 10}}},  // a view lower than a row shows the row's top
      {3, 0, {{3, 70}}},            // not laid out yet: still the row's top
  };
  for (const auto& c : kCases) {
    AddCommandRows rows;
    rows.SetViewHeight(c.viewHeight);
    while (rows.count() < c.rows) rows.AddRow();
    for (const auto& [row, scroll] : c.focusThenScroll) {
      rows.ScrollIntoView(row);
      EXPECT_EQ(rows.scrollTop(), scroll) << c.rows << " rows in " << c.viewHeight << ", row " << row;
    }
  }
}

TEST(AddCommandRows, ScrollStaysWithinTheRowsAsTheyGoOrTheViewGrows) {
  AddCommandRows rows;
  rows.SetViewHeight(297);
  while (rows.count() < 12) rows.AddRow();
  rows.ScrollIntoView(12);
  ASSERT_EQ(rows.scrollTop(), 63);
  rows.RemoveRow(1);  // the last row's bottom now needs 33
  EXPECT_EQ(rows.scrollTop(), 33);
  rows.SetViewHeight(320);
  EXPECT_EQ(rows.scrollTop(), 10);
  rows.RemoveRow(1);
  EXPECT_EQ(rows.scrollTop(), 0);
  rows.AddRow();
  rows.AddRow();
  rows.ScrollIntoView(12);
  ASSERT_GT(rows.scrollTop(), 0);
  rows.Reset();
  EXPECT_EQ(rows.scrollTop(), 0);
}

TEST(AddCommandRows, CollectsTrimmedUnboundWordsInRowOrder) {
  const struct {
    std::vector<std::pair<std::string, bool>> rows;  // text, bound
    std::vector<std::string> expected;
  } kCases[] = {
      {{{"a", false}, {"", false}, {"b", false}}, {"a", "b"}},
      {{{"  \t", false}, {" x\r\n", false}}, {"x"}},
      {{{"np", true}, {"new", false}}, {"new"}},
      {{{"np", true}, {"", false}}, {}},
      {{{"caf\xC3\xA9 ", false}}, {"caf\xC3\xA9"}},
  };
  for (const auto& c : kCases) {
    AddCommandRows rows;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      if (i) rows.AddRow();
      rows.Changed(static_cast<int>(i) + 1, c.rows[i].first, c.rows[i].second);
    }
    EXPECT_EQ(rows.CollectWords(), c.expected) << Texts(rows);
  }
}

TEST(AddShortcutFromPage, RefusesThenExtendsOrCreates) {
  using store::testing::StoreRig;
  StoreRig rig({{"C:\\Windows", "", {"win"}}});
  rig.files.folders.insert("C:\\Windows");
  fakes::MemoryEnvironment environment;
  environment.variables["WINDIR"] = "C:\\Windows";
  auto add = [&](const std::string& path, const std::string& param, std::vector<std::string> words) {
    return AddShortcutFromPage(rig.store, rig.files, environment, path, param, words);
  };
  const std::string before = rig.file();

  AddOutcome refused = add("C:\\nowhere", "", {"x"});
  EXPECT_EQ(refused.message, "Incorrect path!");
  EXPECT_FALSE(refused.stored);
  AddOutcome empty = add("C:\\Windows", "", {});
  EXPECT_EQ(empty.message, "Error! No commands. \rPlease assign at leats one command.");
  EXPECT_FALSE(empty.stored);
  EXPECT_EQ(rig.file(), before);

  AddOutcome extended = add("C:\\Windows", "", {"w2"});
  EXPECT_EQ(extended.message, "Adding succesfull.");
  EXPECT_TRUE(extended.stored);
  AddOutcome created = add("C:\\Windows", "/e", {"w3"});
  EXPECT_TRUE(created.stored);
  // Checked with its variables expanded, kept as typed; an unset one leaves nothing to check.
  EXPECT_EQ(add("%UNSET%", "", {"w4"}).message, "Incorrect path!");
  EXPECT_TRUE(add("%windir%", "", {"w4"}).stored);
  const std::vector<std::string> expected = {
      "C:\\Windows\rcommands: win, w2", "C:\\Windows\rparams: /e\rcommands: w3", "%windir%\rcommands: w4"};
  EXPECT_EQ(rig.savedItems(), expected);

  store::testing::StoreRig closed;
  closed.files.folders.insert("C:\\Windows");
  // The page keeps what was typed: the error report tells why nothing was saved.
  EXPECT_THROW(AddShortcutFromPage(closed.store, closed.files, environment, "C:\\Windows", "", {"x"}), Error);
}

}  // namespace
}  // namespace vandrel::panel
