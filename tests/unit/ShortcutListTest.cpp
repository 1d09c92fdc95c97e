#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "StoreRig.h"
#include "fakes/Gate.h"
#include "fakes/MemoryEnvironment.h"
#include "panel/PathLookAt.h"
#include "panel/ShortcutList.h"
#include "panel/ShortcutListText.h"
#include "platform/Error.h"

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

std::string Path(int k) { return "C:\\s" + std::to_string(k); }

std::vector<Shortcut> Records(int count) {
  std::vector<Shortcut> records;
  for (int k = 0; k < count; ++k) records.push_back({Path(k), "", {"w" + std::to_string(k)}});
  return records;
}

// Takes the looks until the worker has found them all, as the idle-time fill does.
void TakeEveryLook(ShortcutList& list) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (list.looking() && std::chrono::steady_clock::now() < until) {
    list.TakeLooks();
    std::this_thread::yield();
  }
  ASSERT_FALSE(list.looking());
}

// 2,500 shortcuts, every third one's path a folder that exists, looked at through the file system.
struct ListRig {
  static constexpr int kCount = 2500;
  StoreRig rig{Records(kCount)};
  fakes::MemoryEnvironment environment;
  ShortcutList list{rig.store, rig.width, [this](const std::string& path) {
                      PathLook look{KindOfPath(rig.files, environment, path)};
                      if (look.kind == PathKind::Folder) look.picture = 40;
                      return look;
                    }};
  ListRig() {
    for (int k = 0; k < kCount; k += 3) rig.files.folders.insert(Path(k));
  }
};

TEST(ShortcutList, FillsInPartsAndReselectsWithTheLast) {
  ListRig fixture;
  fixture.list.Empty(7);
  std::vector<std::string> filled;
  std::vector<size_t> sizes;
  for (;;) {
    ShortcutList::Part part = fixture.list.NextPart(kWideList, DisplayScale());
    sizes.push_back(part.count);
    for (std::size_t i = filled.size(); i < fixture.list.size(); ++i)
      filled.push_back(fixture.list.text(static_cast<int>(i)));
    if (!part.more) {
      EXPECT_EQ(part.reselect, 7);
      break;
    }
    EXPECT_EQ(part.reselect, std::nullopt);
  }
  EXPECT_EQ(sizes, (std::vector<size_t>{1000, 1000, 500}));
  EXPECT_EQ(filled, ShortcutListTexts(fixture.rig.store.Shortcuts(), fixture.rig.width, kWideList));
  EXPECT_EQ(fixture.list.text(2500), "");
  EXPECT_EQ(fixture.list.text(-1), "");

  TakeEveryLook(fixture.list);
  for (int k : {0, 1, 2, 999, 1000, 2499}) {
    const PathLook expected = k % 3 == 0 ? PathLook{PathKind::Folder, 40} : PathLook{PathKind::Missing};
    EXPECT_EQ(fixture.list.lookOf(k), expected) << k;
  }
  EXPECT_EQ(fixture.list.lookOf(2500).kind, PathKind::Pending);
  EXPECT_EQ(fixture.list.lookOf(-1).kind, PathKind::Pending);

  // Filled: a further part is empty, and selects nothing again.
  ShortcutList::Part after = fixture.list.NextPart(kWideList, DisplayScale());
  EXPECT_EQ(after.count, 0u);
  EXPECT_FALSE(after.more);
  EXPECT_EQ(after.reselect, std::nullopt);
}

TEST(ShortcutList, ATypedCharacterGoesToTheNextEntryBeginningWithItRoundToTheTop) {
  StoreRig rig{{{"C:\\a", "", {"a"}}, {"d:\\b", "", {"b"}}, {"c:\\c", "", {"c"}}, {"E:\\d", "", {"d"}}}};
  ShortcutList list{rig.store, rig.width, [](const std::string&) { return PathLook{}; }};
  list.Empty();
  list.NextPart(kWideList, DisplayScale());
  const struct {
    const char* typed;
    int after;
    std::optional<int> expected;
  } cases[] = {
      {"c", -1, 0},
      {"C", 0, 2},
      {"c", 2, 0},  // folded, onwards, round to the top
      {"e", 1, 3},
      {"E", 3, 3},  // the only one: itself again
      {"x", 0, std::nullopt},
      {"", 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(list.EntryStartingWith(c.typed, c.after), c.expected) << c.typed << " after " << c.after;
}

TEST(ShortcutList, TextsAndLooksStayAsFilledUntilEmptied) {
  ListRig fixture;
  fixture.list.Empty(3);
  fixture.list.forgetReselect();  // the user chose meanwhile
  fixture.list.NextPart(kWideList, DisplayScale(144));
  EXPECT_EQ(fixture.list.builtAt(), DisplayScale(144));
  // Each part is built from the records as they are then, at the scale of the first; a record gone
  // meanwhile ends the fill early (the refill that follows every change builds them all anew).
  fixture.rig.store.EditShortcut(Path(1200), "C:\\moved", "", "");
  ShortcutList::Part last{.more = true};
  while (last.more) last = fixture.list.NextPart(kWideList, DisplayScale());
  EXPECT_EQ(last.reselect, std::nullopt);
  EXPECT_EQ(fixture.list.text(1200).substr(0, 8), "C:\\moved");
  EXPECT_EQ(fixture.list.builtAt(), DisplayScale(144));
  fixture.rig.store.DeleteShortcut(Path(2499), "");
  fixture.list.Empty();
  fixture.list.NextPart(kWideList, DisplayScale());
  fixture.rig.store.DeleteShortcut(Path(2498), "");
  while (fixture.list.NextPart(kWideList, DisplayScale()).more) {
  }
  EXPECT_EQ(fixture.list.size(), 2498u);
  TakeEveryLook(fixture.list);
  TakeEveryLook(fixture.list);

  // Looked at once per fill: drawing the entries again asks nothing anew.
  fixture.rig.files.folders.insert(Path(1));
  fixture.rig.files.folders.erase(Path(1500));
  EXPECT_EQ(fixture.list.TakeLooks().first, fixture.list.TakeLooks().second);
  EXPECT_EQ(fixture.list.lookOf(1).kind, PathKind::Missing);
  EXPECT_EQ(fixture.list.lookOf(1500).kind, PathKind::Folder);

  fixture.list.Empty();
  EXPECT_EQ(fixture.list.size(), 0u);
  EXPECT_EQ(fixture.list.lookOf(0).kind, PathKind::Pending);
  while (fixture.list.NextPart(kWideList, DisplayScale()).more) {
  }
  TakeEveryLook(fixture.list);
  EXPECT_EQ(fixture.list.lookOf(1).kind, PathKind::Folder);
  EXPECT_EQ(fixture.list.lookOf(1500).kind, PathKind::Missing);
  EXPECT_EQ(fixture.list.text(1200).substr(0, 8), "C:\\moved");
  EXPECT_EQ(fixture.list.builtAt(), DisplayScale());
}

// A look-up that holds one path until the test lets it go, as a share that does not answer.
class HeldPath {
 public:
  explicit HeldPath(std::string path) : held_(std::move(path)) {}
  PathLook lookAt(const std::string& path) {
    if (path == "C:\\fails") throw Error("Cannot reach it");
    if (path == held_) gate_.pass();
    return {PathKind::File, static_cast<int>(path.size())};
  }
  void waitUntilReached() { ASSERT_TRUE(gate_.waitUntilReached(std::chrono::seconds(20))); }
  void release() { gate_.open(); }

 private:
  std::string held_;
  fakes::Gate gate_;
};

TEST(ShortcutList, AnUnansweredPathHoldsUpOnlyTheLooksAfterIt) {
  StoreRig rig{{{"C:\\a", "", {"a"}},
                {"C:\\fails", "", {"f"}},
                {"\\\\host\\share", "", {"h"}},
                {"C:\\after", "", {"z"}}}};
  HeldPath held("\\\\host\\share");
  ShortcutList list{rig.store, rig.width, [&held](const std::string& path) { return held.lookAt(path); }};
  list.Empty();
  EXPECT_FALSE(list.NextPart(kWideList, DisplayScale()).more) << "filled whatever the paths";
  EXPECT_EQ(list.size(), 4u);
  held.waitUntilReached();
  // What came before the held path is in, in order; nothing after it yet.
  std::vector<PathLook> seen;
  for (auto [first, end] = list.TakeLooks(); first != end; ++first) seen.push_back(list.lookOf(int(first)));
  EXPECT_EQ(seen, (std::vector<PathLook>{{PathKind::File, 4}, {PathKind::Missing}}));
  EXPECT_TRUE(list.looking());
  EXPECT_EQ(list.lookOf(2).kind, PathKind::Pending);
  EXPECT_EQ(list.lookOf(3).kind, PathKind::Pending);

  held.release();
  TakeEveryLook(list);
  EXPECT_EQ(list.lookOf(2), (PathLook{PathKind::File, 12}));
  EXPECT_EQ(list.lookOf(3), (PathLook{PathKind::File, 8}));
}

TEST(ShortcutList, ALookOfAnEarlierFillIsDropped) {
  StoreRig rig{{{"\\\\host\\share", "", {"h"}}, {"C:\\b", "", {"b"}}}};
  HeldPath held("\\\\host\\share");
  ShortcutList list{rig.store, rig.width, [&held](const std::string& path) { return held.lookAt(path); }};
  list.Empty();
  list.NextPart(kWideList, DisplayScale());
  held.waitUntilReached();
  // The document changes while the worker waits on the share: the list is filled anew.
  rig.store.EditShortcut("C:\\b", "C:\\longer name", "", "");
  rig.store.DeleteShortcut("\\\\host\\share", "");
  list.Empty();
  list.NextPart(kWideList, DisplayScale());
  held.release();
  TakeEveryLook(list);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(list.lookOf(0), (PathLook{PathKind::File, 14})) << "the new fill's path, not the share's";
  EXPECT_EQ(list.lookOf(1).kind, PathKind::Pending);
}

TEST(ShortcutList, AWorkerHeldByAShareDoesNotHoldUpTheListsEnd) {
  StoreRig rig{{{"\\\\host\\share", "", {"h"}}}};
  // Shared with the worker, which outlives the list here.
  auto held = std::make_shared<HeldPath>("\\\\host\\share");
  auto list = std::make_unique<ShortcutList>(rig.store, rig.width,
                                             [held](const std::string& path) { return held->lookAt(path); });
  list->Empty();
  list->NextPart(kWideList, DisplayScale());
  held->waitUntilReached();
  const auto start = std::chrono::steady_clock::now();
  list.reset();
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, PathProbes::kLetGo - std::chrono::milliseconds(100));
  EXPECT_LT(waited, PathProbes::kLetGo + std::chrono::seconds(2));
  held->release();  // the worker ends alone
}

TEST(ShortcutList, AWorkerLeftWaitingOnAShareKeepsWhatItUsesUntilItEnds) {
  StoreRig rig{{{"\\\\host\\share\\tool.exe", "", {"t"}}}};
  const auto gate = std::make_shared<fakes::Gate>();
  auto files = std::make_shared<fakes::MemoryFileSystem>();
  files->files["\\\\host\\share\\tool.exe"] = "";
  files->networkGate = gate;
  const std::weak_ptr<FileSystem> filesSeen = files;
  auto list = std::make_unique<ShortcutList>(rig.store, rig.width,
                                             PathLookAt({files, std::make_shared<fakes::MemoryEnvironment>(),
                                                         [](const std::string&) { return 3; }}));
  files.reset();
  list->Empty();
  list->NextPart(kWideList, DisplayScale());
  ASSERT_TRUE(gate->waitUntilReached(std::chrono::seconds(10)));
  // The page and the program's ports go while the share does not answer; the worker is left to end alone.
  list.reset();
  EXPECT_FALSE(filesSeen.expired()) << "the files the worker waits in are gone";
  gate->open();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!filesSeen.expired() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(filesSeen.expired()) << "the worker, once ended, still holds the files";
}

}  // namespace
}  // namespace vandrel::panel
