// The index on its own, and the store's use of it: after any sequence of operations the store must answer
// exactly as a store that opens the saved file afresh and indexes it from scratch.

#include <gtest/gtest.h>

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
  xml::Node root(xml::NodeKind::Element, "vandel");
  ShortcutRecord first = ShortcutRecord::append(root, "C:\\first", "");
  first.appendWord("mail");
  first.appendWord("MAIL");
  ShortcutRecord second = ShortcutRecord::append(root, "C:\\second", "");
  second.appendWord("Mail");

  ShortcutIndex index;
  index.addRecord(first);
  index.addRecord(second);
  index.removeWord(first, "mail");
  EXPECT_EQ(index.firstWithWord("mail")->node, &first.node());
  index.removeWord(first, "MAIL");
  EXPECT_EQ(index.firstWithWord("mail")->node, &second.node());
  index.removeRecord(second);
  EXPECT_EQ(index.firstWithWord("mail"), nullptr);
  EXPECT_EQ(index.firstWithPathAndParam("C:\\SECOND", ""), nullptr);
  EXPECT_EQ(index.firstWithPathAndParam("C:\\FIRST", "")->node, &first.node());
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
        rig.store.DeleteShortcut(pick(kPaths), pick(kParams), kWideList);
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
