#include <gtest/gtest.h>

#include "StoreRig.h"
#include "fakes/MemoryEnvironment.h"
#include "panel/ShortcutList.h"
#include "panel/ShortcutListText.h"

namespace vandrel::panel {
namespace {

using store::testing::kWideList;
using store::testing::Shortcut;
using store::testing::StoreRig;

TEST(ShortcutList, TellsWhatEachPathNames) {
  const struct {
    const char* path;
    PathKind expected;
  } cases[] = {
      {"C:\\Tools", PathKind::Folder},
      {"C:\\Tools\\run.exe", PathKind::File},
      {"http://example.org", PathKind::OtherValid},
      {"WWW.example.org", PathKind::OtherValid},
      {"ftp://host", PathKind::OtherValid},
      {"Q:\\", PathKind::OtherValid},  // a drive root, present or not
      {"C:\\gone.exe", PathKind::Missing},
      {"", PathKind::Missing},
      {"%TOOLS%\\run.exe", PathKind::File},  // as the variable names it
      {"%UNSET%\\run.exe", PathKind::Missing},
  };
  fakes::MemoryEnvironment environment;
  environment.variables["TOOLS"] = "C:\\Tools";
  fakes::MemoryFileSystem files;
  files.folders.insert("C:\\Tools");
  files.files["C:\\Tools\\run.exe"] = "";
  for (const auto& c : cases) EXPECT_EQ(KindOfPath(files, environment, c.path), c.expected) << c.path;
}

// 2,500 shortcuts, every third one's path a folder that exists.
struct ListRig {
  static constexpr int kCount = 2500;
  static std::vector<Shortcut> Records() {
    std::vector<Shortcut> records;
    for (int k = 0; k < kCount; ++k)
      records.push_back({"C:\\s" + std::to_string(k), "", {"w" + std::to_string(k)}});
    return records;
  }
  StoreRig rig{Records()};
  fakes::MemoryEnvironment environment;
  ShortcutList list{rig.store, rig.files, environment, rig.width};
  ListRig() {
    for (int k = 0; k < kCount; k += 3) rig.files.folders.insert("C:\\s" + std::to_string(k));
  }
};

TEST(ShortcutList, FillsInPartsAndReselectsWithTheLast) {
  ListRig fixture;
  fixture.list.Empty(7);
  std::vector<std::string> filled;
  std::vector<size_t> sizes;
  for (;;) {
    ShortcutList::Part part = fixture.list.NextPart(kWideList, DisplayScale());
    sizes.push_back(part.texts.size());
    filled.insert(filled.end(), part.texts.begin(), part.texts.end());
    if (!part.more) {
      EXPECT_EQ(part.reselect, 7);
      break;
    }
    EXPECT_EQ(part.reselect, std::nullopt);
  }
  EXPECT_EQ(sizes, (std::vector<size_t>{1000, 1000, 500}));
  EXPECT_EQ(filled, ShortcutListTexts(fixture.rig.store.Shortcuts(), fixture.rig.width, kWideList));
  for (int k : {0, 1, 2, 999, 1000, 2499})
    EXPECT_EQ(fixture.list.kindOf(k), k % 3 == 0 ? PathKind::Folder : PathKind::Missing) << k;
  EXPECT_EQ(fixture.list.kindOf(2500), PathKind::Missing);
  EXPECT_EQ(fixture.list.kindOf(-1), PathKind::Missing);

  // Filled: a further part is empty, and selects nothing again.
  ShortcutList::Part after = fixture.list.NextPart(kWideList, DisplayScale());
  EXPECT_TRUE(after.texts.empty());
  EXPECT_FALSE(after.more);
  EXPECT_EQ(after.reselect, std::nullopt);
}

TEST(ShortcutList, KindsAndTextsStayAsFilledUntilEmptied) {
  ListRig fixture;
  fixture.list.Empty(3);
  fixture.list.forgetReselect();  // the user chose meanwhile
  ShortcutList::Part first = fixture.list.NextPart(kWideList, DisplayScale(144));
  EXPECT_EQ(fixture.list.kindOf(1), PathKind::Missing);
  EXPECT_EQ(fixture.list.builtAt(), DisplayScale(144));
  // Parts already built are not probed again, nor rebuilt from a changed document.
  fixture.rig.files.folders.insert("C:\\s1");
  fixture.rig.files.folders.erase("C:\\s1500");
  fixture.rig.store.EditShortcut("C:\\s1200", "C:\\moved", "", "");
  ShortcutList::Part second = fixture.list.NextPart(kWideList, DisplayScale());
  EXPECT_EQ(fixture.list.kindOf(1), PathKind::Missing);
  EXPECT_EQ(fixture.list.kindOf(1500), PathKind::Missing);  // its part probed now, not when built
  EXPECT_EQ(second.texts[200].substr(0, 8), "C:\\s1200");
  EXPECT_EQ(fixture.list.builtAt(), DisplayScale(144));
  while (fixture.list.NextPart(kWideList, DisplayScale()).more) {
  }

  fixture.list.Empty();
  ShortcutList::Part again = fixture.list.NextPart(kWideList, DisplayScale());
  EXPECT_EQ(fixture.list.kindOf(1), PathKind::Folder);
  EXPECT_EQ(again.texts[1].substr(0, 5), "C:\\s1");
  std::vector<std::string> rest;
  for (ShortcutList::Part part = fixture.list.NextPart(kWideList, DisplayScale());;
       part = fixture.list.NextPart(kWideList, DisplayScale())) {
    rest.insert(rest.end(), part.texts.begin(), part.texts.end());
    if (!part.more) {
      EXPECT_EQ(part.reselect, std::nullopt);
      break;
    }
  }
  EXPECT_EQ(rest[200].substr(0, 8), "C:\\moved");
  EXPECT_EQ(fixture.list.builtAt(), DisplayScale());
}

}  // namespace
}  // namespace vandrel::panel
