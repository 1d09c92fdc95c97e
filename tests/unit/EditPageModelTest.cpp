#include <gtest/gtest.h>

#include "StoreRig.h"
#include "fakes/MemoryEnvironment.h"
#include "panel/EditPageModel.h"

namespace vandrel::panel {
namespace {

using store::testing::StoreRig;

// Texts that read like the list's own labels must not confuse which shortcut is meant.
const std::vector<store::testing::Shortcut> kDocument = {
    {"C:\\Tools", "", {"tools"}},
    {"C:\\odd params: dir", "commands: x", {"odd", "twin"}},
    {"C:\\Tools", "-v", {"verbose"}},
};

struct EditRig {
  StoreRig rig{kDocument};
  fakes::MemoryEnvironment environment;
  EditPageModel page{rig.store, rig.files, environment};
  EditRig() {
    for (const char* folder : {"C:\\Tools", "C:\\odd params: dir", "C:\\New"})
      rig.files.folders.insert(folder);
    page.Open();
  }
};

TEST(EditPageModel, SelectionTakesTheRecordsFields) {
  EditRig edit;
  edit.page.Select(1);
  EXPECT_EQ(edit.page.pathBox(), "C:\\odd params: dir");
  EXPECT_EQ(edit.page.paramBox(), "commands: x");
  EXPECT_EQ(edit.page.grid().rows(), (std::vector<GridRow>{{"odd", Exists::Bound}, {"twin", Exists::Bound}}));
  edit.page.Select(7);  // past the end: nothing changes
  EXPECT_EQ(edit.page.selected(), 1);
  edit.page.Open();
  EXPECT_EQ(edit.page.selected(), std::nullopt);
  EXPECT_EQ(edit.page.pathBox(), "");
}

TEST(EditPageModel, FindSelectsTheOwnersEntry) {
  EditRig edit;
  EXPECT_EQ(edit.page.Find("VERBOSE"), 2);  // not the first entry with the same path
  EXPECT_EQ(edit.page.Find("twin"), 1);
  EXPECT_EQ(edit.page.Find("\\help"), std::nullopt);
  EXPECT_EQ(edit.page.Find("nothing"), std::nullopt);
}

TEST(EditPageModel, SavesThePathAndParametersOfTheRememberedShortcut) {
  EditRig edit;
  EXPECT_FALSE(edit.page.SavePathAndParams());  // nothing selected
  edit.page.Select(1);
  edit.page.setPathBox("C:\\New");
  edit.page.setParamBox("-n");
  ASSERT_TRUE(edit.page.SavePathAndParams());
  edit.page.Reselect();
  EXPECT_EQ(edit.page.pathBox(), "C:\\New");
  EXPECT_EQ(edit.rig.savedItems()[1], "C:\\New\rparams: -n\rcommands: odd, twin");
}

TEST(EditPageModel, SavesCommandWordsWithTheirLookups) {
  EditRig edit;
  bool changed = true;
  EXPECT_EQ(edit.page.SaveCommands(changed), "");
  EXPECT_FALSE(changed);

  edit.page.Select(1);
  CommandGrid& grid = edit.page.grid();
  grid.DeleteRow();  // "odd" goes
  grid.AppendRow();
  grid.SetWord("fresh");
  grid.AppendRow();
  grid.SetWord("tools");  // owned by another shortcut: neither moved nor removed there
  EXPECT_EQ(edit.page.SaveCommands(changed), "");
  EXPECT_TRUE(changed);
  const std::vector<std::string> expected = {
      "C:\\Tools\rcommands: tools", "C:\\odd params: dir\rparams: commands: x\rcommands: twin, fresh",
      "C:\\Tools\rparams: -v\rcommands: verbose"};
  EXPECT_EQ(edit.rig.savedItems(), expected);

  edit.page.setPathBox("C:\\nowhere");
  const std::string before = edit.rig.file();
  EXPECT_EQ(edit.page.SaveCommands(changed), "Incorrect path!");
  EXPECT_FALSE(changed);
  EXPECT_EQ(edit.rig.file(), before);
  // A path is checked with its variables expanded.
  edit.page.setPathBox("%TOOLS%");
  EXPECT_EQ(edit.page.SaveCommands(changed), "Incorrect path!");
  edit.environment.variables["TOOLS"] = "C:\\Tools";
  EXPECT_EQ(edit.page.SaveCommands(changed), "");
}

TEST(EditPageModel, DeletesTheRememberedShortcutEvenWhenTheBoxesChanged) {
  EditRig edit;
  EXPECT_FALSE(edit.page.Delete());
  edit.page.Select(2);
  edit.page.setPathBox("C:\\odd params: dir");
  ASSERT_TRUE(edit.page.Delete());
  EXPECT_EQ(edit.rig.items().size(), 2u);
  EXPECT_EQ(edit.rig.savedItems()[1], "C:\\odd params: dir\rparams: commands: x\rcommands: odd, twin");
  EXPECT_EQ(edit.page.selected(), std::nullopt);
  EXPECT_FALSE(edit.page.Delete());  // again: nothing selected, nothing happens
}

}  // namespace
}  // namespace vandrel::panel
