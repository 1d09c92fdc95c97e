// FindPathByCommand and CommandValid: first match in document order, A to Z folded only, nothing trimmed.

#include <gtest/gtest.h>

#include "StoreRig.h"

namespace vandrel::store::testing {
namespace {

// Hand-edited on purpose: "Mail" and "mail" are bound twice, and two records share a path.
const std::vector<Shortcut> kDocument = {
    {"C:\\Mail.exe", "", {"Mail"}},        {"C:\\other.exe", "-x", {"mail", "Ärger", "win"}},
    {"C:\\Windows", "", {"win", "Zip@["}}, {"C:\\other.exe", "", {"o"}},
    {"C:\\other.exe", "", {"p"}},
};

TEST(ShortcutLookup, FindPathByCommand) {
  const struct {
    const char* word;
    const char* path;
    const char* param;
  } cases[] = {
      {"Mail", "C:\\Mail.exe", ""},
      {"MAIL", "C:\\Mail.exe", ""},  // the first record of two whose words differ only in case
      {"mail", "C:\\Mail.exe", ""},
      {" mail", "", ""},  // not trimmed
      {"mail ", "", ""},
      {"Ärger", "C:\\other.exe", "-x"},
      {"ärger", "", ""},  // letters beyond A to Z are not folded
      {"WIN", "C:\\other.exe", "-x"},
      {"zIP@[", "C:\\Windows", ""},
      // '@' and '[' border A to Z; the characters 32 further on are others.
      {"zip`[", "", ""},
      {"zip@{", "", ""},
      {"", "", ""},
      {"nothing", "", ""},
  };
  StoreRig rig(kDocument);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const ShortcutTarget target = rig.store.FindPathByCommand(c.word);
    EXPECT_EQ(target.path, c.path);
    EXPECT_EQ(target.param, c.param);
  }
}

TEST(ShortcutLookup, CommandValid) {
  const struct {
    const char* word;
    bool valid;
  } cases[] = {
      {"\\notes", false}, {"\\anything", false}, {"", false},     {"Mail", false}, {"MAIL", false},
      {"free", true},     {"ärger", true},       {" mail", true},  // tested as offered, untrimmed
  };
  StoreRig rig(kDocument);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(rig.store.CommandValid(c.word), c.valid);
  }
}

// The edit page selects by these: a record's place must not be confused by texts that read like the
// list's labels, nor by a record that shares its path and parameters.
TEST(ShortcutLookup, ShortcutsShortcutAtAndPositionOfCommand) {
  StoreRig rig({{"C:\\a params: x", "commands: y", {"first"}},
                {"C:\\b", "", {}},
                {"C:\\a params: x", "commands: y", {"second"}}});
  const std::vector<ShortcutFields> expected = {
      {"C:\\a params: x", "commands: y", {"first"}},
      {"C:\\b", "", {}},
      {"C:\\a params: x", "commands: y", {"second"}},
  };
  EXPECT_EQ(rig.store.Shortcuts(), expected);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rig.store.ShortcutAt(i), expected[i]) << i;
  EXPECT_EQ(rig.store.ShortcutAt(3), std::nullopt);
  EXPECT_EQ(rig.store.Shortcuts(1, 5), std::vector(expected.begin() + 1, expected.end()));
  EXPECT_EQ(rig.store.Shortcuts(0, 2), std::vector(expected.begin(), expected.begin() + 2));
  EXPECT_EQ(rig.store.Shortcuts(3, 1), std::vector<ShortcutFields>{});
  EXPECT_EQ(rig.store.ShortcutCount(), 3u);
  EXPECT_EQ(StoreRig().store.ShortcutCount(), 0u);
  EXPECT_EQ(StoreRig().store.ShortcutAt(0), std::nullopt);  // not open
  EXPECT_EQ(rig.store.PositionOfCommand("FIRST"), 0u);
  EXPECT_EQ(rig.store.PositionOfCommand("second"), 2u);
  EXPECT_EQ(rig.store.PositionOfCommand("none"), std::nullopt);
  EXPECT_TRUE(StoreRig().store.Shortcuts().empty());  // not open
}

}  // namespace
}  // namespace vandrel::store::testing
