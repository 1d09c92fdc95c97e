// The index on its own, and the store's use of it: after any sequence of operations the store must answer
// exactly as a store that opens the saved file afresh and indexes it from scratch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "StoreRig.h"
#include "store/ShortcutIndex.h"

namespace vandrel::store::testing {
namespace {

const std::vector<std::string> kPaths = {"C:\\a", "c:\\A", "C:\\b", "C:\\c", ""};
const std::vector<std::string> kParams = {"", "p", "P", " p"};
const std::vector<std::string> kWords = {"w1", "W1", "w2", " w2", "w3", "W3", "w4", "\\x", "", "Ä", "ä"};

// Position of a record among the root's children, or -1 for none.
int positionOf(const xml::Node* record) {
  if (!record) return -1;
  int position = 0;
  for (const xml::Node* n = record->parent()->firstChild(); n != record; n = n->nextSibling()) ++position;
  return position;
}

void expectSameAnswers(ShortcutStore& store, ShortcutStore& fresh) {
  for (const std::string& word : kWords) {
    SCOPED_TRACE("word '" + word + "'");
    const ShortcutTarget found = store.FindPathByCommand(word);
    const ShortcutTarget expected = fresh.FindPathByCommand(word);
    EXPECT_EQ(found.path, expected.path);
    EXPECT_EQ(found.param, expected.param);
    EXPECT_EQ(store.CommandValid(word), fresh.CommandValid(word));
  }
  for (const std::string& path : kPaths)
    for (const std::string& param : kParams) {
      SCOPED_TRACE("path '" + path + "', param '" + param + "'");
      EXPECT_EQ(positionOf(store.ShortcutExists(path, param)), positionOf(fresh.ShortcutExists(path, param)));
    }
}

TEST(ShortcutIndex, AWordHeldTwiceByOneRecordStaysBoundUntilBothAreRemoved) {
  xml::Document document;
  document.createRoot("vandel");
  ShortcutRecord first = ShortcutRecord::append(document, "C:\\first", "");
  const std::string_view lower = first.appendWord("mail");
  const std::string_view upper = first.appendWord("MAIL");
  ShortcutRecord second = ShortcutRecord::append(document, "C:\\second", "");
  second.appendWord("Mail");

  ShortcutIndex index;
  const std::uint32_t firstId = index.addRecord(first);
  const std::uint32_t secondId = index.addRecord(second);
  index.removeWord(firstId, lower);
  EXPECT_EQ(index.firstWithWord("mail")->node, &first.node());
  index.removeWord(firstId, upper);
  EXPECT_EQ(index.firstWithWord("mail")->node, &second.node());
  index.removeRecord(secondId, second);
  EXPECT_EQ(index.firstWithWord("mail"), nullptr);
  EXPECT_EQ(index.firstWithPathAndParam("C:\\SECOND", ""), nullptr);
  EXPECT_EQ(index.firstWithPathAndParam("C:\\FIRST", "")->node, &first.node());
}

// Many keys in a small table, with removals leaving marks, so that probing runs past other keys' entries
// and over removed ones; the answers must match a plain search.
TEST(ShortcutIndex, ManyWordsAddedAndRemovedAreFoundAsByASearch) {
  xml::Document document;
  document.createRoot("vandel");
  ShortcutIndex index;
  std::vector<std::pair<std::uint32_t, std::string_view>> live;
  for (int i = 0; i < 3000; ++i) {
    ShortcutRecord record = ShortcutRecord::append(document, "C:\\" + std::to_string(i % 50), "");
    const std::uint32_t id = index.addRecord(record);
    const std::string_view word = record.appendWord("w" + std::to_string(i % 700));
    index.addWord(id, word);
    live.emplace_back(id, word);
    if (i % 3 == 0) {
      const auto gone = live.begin() + (i * 7919) % live.size();
      index.removeWord(gone->first, gone->second);
      live.erase(gone);
    }
  }
  for (int w = 0; w < 700; ++w) {
    const std::string word = "W" + std::to_string(w);  // in another case than stored
    std::uint32_t expected = UINT32_MAX;
    for (const auto& [id, stored] : live)
      if (stored == "w" + std::to_string(w)) expected = std::min(expected, id);
    const IndexedRecord* found = index.firstWithWord(word);
    EXPECT_EQ(found ? found->id : UINT32_MAX, expected) << word;
  }
  EXPECT_EQ(index.withPathAndParam("c:\\7", "").size(), 60u);
}

TEST(ShortcutIndex, StaysExactThroughARandomRunOfOperations) {
  std::mt19937 random(20240521);
  auto pick = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  auto someWords = [&] {
    std::vector<std::string> words(std::uniform_int_distribution<int>(0, 3)(random));
    for (std::string& word : words) word = pick(kWords);
    return words;
  };

  // Hand-edited start: "w1" is bound twice and two records share a path ignoring case.
  StoreRig rig({{"C:\\a", "", {"w1"}}, {"C:\\b", "p", {"W1", "w2"}}, {"c:\\A", "", {"w3", "w3"}}});
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
      case 0:
        rig.store.AddShortcut(pick(kPaths), pick(kParams), someWords());
        break;
      case 1:
        rig.store.AddCommands(pick(kPaths), pick(kParams), someWords());
        break;
      case 2:
        rig.store.EditShortcut(pick(kPaths), pick(kPaths), pick(kParams), pick(kParams));
        break;
      case 3:
        rig.store.EditCommands(pick(kPaths), pick(kParams), someWords(), someWords());
        break;
      default:
        rig.store.DeleteShortcut(pick(kPaths), pick(kParams));
        break;
    }
    rig.store.save();
    StoreRig fresh;
    fresh.open(rig.file());
    expectSameAnswers(rig.store, fresh.store);
    EXPECT_EQ(rig.items(), fresh.items());
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace vandrel::store::testing
