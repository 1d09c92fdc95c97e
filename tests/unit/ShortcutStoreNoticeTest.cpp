// The store's one notice that the lists changed: whoever changed the document, its owner hears of it
// once, after the save, with the lists of the document in use.

#include <gtest/gtest.h>

#include <functional>

#include "StoreRig.h"
#include "WordListAsUtf8.h"
#include "platform/Error.h"
#include "store/CompletionWords.h"

namespace vandrel::store::testing {
namespace {

// What the owner saw at each notice: the words announced, and how many saves had been made by then.
struct Notice {
  std::vector<std::string> words;
  int writes;
  bool operator==(const Notice&) const = default;
};

struct ListeningRig : StoreRig {
  explicit ListeningRig(const std::vector<Shortcut>& shortcuts) : StoreRig(shortcuts) {
    store.setListsChanged([this](const LoadResult& lists) {
      ASSERT_TRUE(lists.findBoxWords.has_value());
      EXPECT_EQ(*lists.findBoxWords, lists.commandBarWords) << "one list, shared";
      std::vector<std::string> words = vandrel::testing::WordListAsUtf8(*lists.commandBarWords);
      // The command words only: the built-in ones come first.
      words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(kBuiltInWords.size()));
      notices.push_back({std::move(words), files.writes});
    });
  }
  std::vector<Notice> notices;
};

TEST(ShortcutStoreNotice, EveryChangeAnnouncesTheListsOnceAfterItsSave) {
  const struct {
    const char* name;
    std::function<void(ShortcutStore&)> change;
    std::vector<Notice> notices;
  } cases[] = {
      {"AddShortcut", [](ShortcutStore& s) { s.AddShortcut("C:\\n", "", {"n"}); }, {{{"a", "n"}, 1}}},
      {"AddCommands", [](ShortcutStore& s) { s.AddCommands("C:\\x", "", {"b"}); }, {{{"a", "b"}, 1}}},
      {"AddCommands, no such record: saved all the same",
       [](ShortcutStore& s) { s.AddCommands("C:\\z", "", {"b"}); },
       {{{"a"}, 1}}},
      {"AddWordsToShortcut",
       [](ShortcutStore& s) { s.AddWordsToShortcut("C:\\z", "", {"z"}); },
       {{{"a", "z"}, 1}}},
      {"EditShortcut", [](ShortcutStore& s) { s.EditShortcut("C:\\x", "C:\\y", "", ""); }, {{{"a"}, 1}}},
      {"EditShortcut, nothing to change",
       [](ShortcutStore& s) { s.EditShortcut("C:\\x", "c:\\X", "", ""); },
       {}},
      {"EditCommands", [](ShortcutStore& s) { s.EditCommands("C:\\x", "", {"c"}, {}); }, {{{"c"}, 1}}},
      {"DeleteShortcut", [](ShortcutStore& s) { s.DeleteShortcut("C:\\x", ""); }, {{{}, 1}}},
      {"saves held: one notice at their release",
       [](ShortcutStore& s) {
         s.holdSaves();
         s.AddWordsToShortcut("C:\\p", "", {"p"});
         s.AddWordsToShortcut("C:\\q", "", {"q"});
         s.releaseSaves();
       },
       {{{"a", "p", "q"}, 1}}},
      {"saves held, nothing changed: no notice",
       [](ShortcutStore& s) {
         s.holdSaves();
         s.releaseSaves();
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListeningRig rig({{"C:\\x", "", {"a"}}});
    c.change(rig.store);
    EXPECT_EQ(rig.notices, c.notices);
  }
}

// The lists follow the document in memory, which keeps a change that did not reach the file.
TEST(ShortcutStoreNotice, AFailedSaveAnnouncesTheChangeKeptInMemory) {
  ListeningRig rig({{"C:\\x", "", {"a"}}});
  rig.files.failNextWrites = 1;
  EXPECT_THROW(rig.store.AddShortcut("C:\\n", "", {"n"}), Error);
  EXPECT_EQ(rig.notices, (std::vector<Notice>{{{"a", "n"}, 0}}));
  EXPECT_THROW(rig.store.AddShortcut("C:\\n\x01", "", {"m"}), Error) << "refused before any change";
  EXPECT_EQ(rig.notices.size(), 1u);
}

TEST(ShortcutStoreNotice, TheFileTakenInFromDiskAndEveryOpenAnnounceTheirLists) {
  ListeningRig rig({{"C:\\x", "", {"a"}}});
  rig.files.writeByHand(kCommandsPath, commandsXml({{"C:\\h", "", {"h"}}}));
  EXPECT_TRUE(rig.followFileOnDisk().reloaded);
  EXPECT_EQ(rig.notices, (std::vector<Notice>{{{"h"}, 0}}));
  rig.followFileOnDisk();
  EXPECT_EQ(rig.notices.size(), 1u) << "an unchanged file is not taken in again";

  rig.files.writeByHand(kCommandsPath, "<vandel>");
  EXPECT_TRUE(rig.followFileOnDisk().problem.has_value());
  EXPECT_EQ(rig.notices.size(), 1u) << "a file that does not read leaves the lists as they are";

  rig.file() = commandsXml({{"C:\\o", "", {"o"}}});
  PreparedDocument prepared = rig.store.prepare(kCommandsPath);
  const CompletionWords preparedWords = prepared.lists.commandBarWords;
  std::vector<LoadResult> announced;
  rig.store.setListsChanged([&](const LoadResult& lists) { announced.push_back(lists); });
  rig.store.open(kCommandsPath, std::move(prepared));
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].commandBarWords, preparedWords) << "the prepared lists, not made again";

  rig.file() = "<vandel>";
  EXPECT_THROW(rig.store.open(kCommandsPath), Error);
  EXPECT_EQ(announced.size(), 1u) << "a failed open announces nothing";
}

}  // namespace
}  // namespace vandrel::store::testing
