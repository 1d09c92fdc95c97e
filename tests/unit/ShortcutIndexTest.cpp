// The index on its own, and the store's use of it: after any sequence of operations the store must answer
// exactly as a store that opens the saved file afresh and indexes it from scratch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <unordered_map>

#include "StoreRig.h"
#include "store/ShortcutIndex.h"
#include "text/AsciiCase.h"

namespace vandrel::store::testing {
namespace {

const std::vector<std::string> kPaths = {"C:\\a", "c:\\A", "C:\\b", "C:\\c", ""};
const std::vector<std::string> kParams = {"", "p", "P", " p"};
const std::vector<std::string> kWords = {"w1", "W1", "w2", " w2", "w3", "W3", "w4", "\\x", "", "Ä", "ä"};

void expectSameAnswers(ShortcutStore& store, ShortcutStore& fresh) {
  for (const std::string& word : kWords) {
    SCOPED_TRACE("word '" + word + "'");
    const ShortcutTarget found = store.FindPathByCommand(word);
    const ShortcutTarget expected = fresh.FindPathByCommand(word);
    EXPECT_EQ(found.path, expected.path);
    EXPECT_EQ(found.param, expected.param);
    EXPECT_EQ(store.CommandValid(word), fresh.CommandValid(word));
  }
}

// `pairs` pairs of words, each pair sharing a hash under the index's key: found by trying words until
// hashes meet, which takes some 80,000 words a pair.
std::vector<std::string> WordsSharingHashes(const ShortcutIndex& index, std::size_t pairs) {
  std::vector<std::string> found;
  std::unordered_map<std::uint32_t, std::string> tried;
  for (std::uint32_t i = 0; found.size() < 2 * pairs; ++i) {
    std::string word = "c" + std::to_string(i);
    const auto [at, added] = tried.emplace(index.wordHash(word), word);
    if (added) continue;
    found.push_back(at->second);
    found.push_back(std::move(word));
    tried.erase(at);
  }
  return found;
}

ShortcutRecord RecordWithWords(xml::Document& document, std::string_view path,
                               const std::vector<std::string>& words) {
  ShortcutRecord record = ShortcutRecord::append(document, path, "");
  for (const std::string& word : words) record.appendWord(word);
  return record;
}

// Removes the record's first word that is `word`, from the index and from the document.
void RemoveWord(xml::Document& document, ShortcutIndex& index, std::uint32_t id, const ShortcutRecord& record,
                std::string_view word) {
  for (xml::Node* child = record.commands()->firstChild(); child; child = child->nextSibling()) {
    if (document.textOf(*child) != word) continue;
    index.removeWord(id, word);
    child->parent()->removeChild(*child);
    return;
  }
  ADD_FAILURE() << "no word " << word;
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
  EXPECT_EQ(index.firstWithWord(document, "mail")->node, &first.node());
  index.removeWord(firstId, upper);
  EXPECT_EQ(index.firstWithWord(document, "mail")->node, &second.node());
  index.removeRecord(secondId, second);
  EXPECT_FALSE(index.firstWithWord(document, "mail"));
  EXPECT_FALSE(index.firstWithPathAndParam(document, "C:\\SECOND", ""));
  EXPECT_EQ(index.firstWithPathAndParam(document, "C:\\FIRST", "")->node, &first.node());
}

// Two words of one record under one hash are two alike entries: removing either word leaves one that
// stands for the other, and only for a word the record still holds.
TEST(ShortcutIndex, OfTwoWordsOfARecordSharingAHashTheOneLeftStaysBound) {
  for (const std::size_t removed : {0u, 1u}) {
    SCOPED_TRACE("removed word " + std::to_string(removed));
    ShortcutIndex index(SipKey{7, 9});
    const std::vector<std::string> sharing = WordsSharingHashes(index, 1);
    ASSERT_EQ(index.wordHash(sharing[0]), index.wordHash(sharing[1]));
    const std::string& gone = sharing[removed];
    const std::string& kept = sharing[1 - removed];
    xml::Document document;
    document.createRoot("vandel");
    const ShortcutRecord first = RecordWithWords(document, "C:\\first", sharing);
    const ShortcutRecord second = RecordWithWords(document, "C:\\second", sharing);
    const std::uint32_t firstId = index.addRecord(first);
    const std::uint32_t secondId = index.addRecord(second);

    RemoveWord(document, index, firstId, first, gone);
    EXPECT_EQ(index.firstWithWord(document, kept)->node, &first.node());
    EXPECT_EQ(index.firstWithWord(document, gone)->node, &second.node());
    RemoveWord(document, index, firstId, first, kept);
    EXPECT_EQ(index.firstWithWord(document, kept)->node, &second.node());
    index.removeRecord(secondId, second);
    EXPECT_FALSE(index.firstWithWord(document, kept));
    EXPECT_FALSE(index.firstWithWord(document, gone));
  }
}

// What is removed and then added again counts from its new place: a word given back to the first record
// is the first record's again, a record appended anew comes after those that stayed.
TEST(ShortcutIndex, WhatIsRemovedAndAddedAgainIsFoundInItsNewPlace) {
  xml::Document document;
  document.createRoot("vandel");
  ShortcutIndex index;
  ShortcutRecord first = RecordWithWords(document, "C:\\a", {"mail"});
  const ShortcutRecord second = RecordWithWords(document, "C:\\a", {"mail"});
  const std::uint32_t firstId = index.addRecord(first);
  index.addRecord(second);

  RemoveWord(document, index, firstId, first, "mail");
  EXPECT_EQ(index.firstWithWord(document, "MAIL")->node, &second.node());
  index.addWord(firstId, first.appendWord("Mail"));
  EXPECT_EQ(index.firstWithWord(document, "mail")->node, &first.node());

  index.removeRecord(firstId, first);
  first.node().parent()->removeChild(first.node());
  const ShortcutRecord again = RecordWithWords(document, "c:\\A", {"mail"});
  const std::uint32_t againId = index.addRecord(again);
  EXPECT_GT(againId, firstId);
  EXPECT_EQ(index.firstWithWord(document, "mail")->node, &second.node());
  EXPECT_EQ(index.firstWithPathAndParam(document, "C:\\a", "")->node, &second.node());
  const std::vector<IndexedRecord> both = index.withPathAndParam(document, "C:\\A", "");
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].node, &second.node());
  EXPECT_EQ(both[1].node, &again.node());
}

// Many keys in a small table, with removals leaving marks, so that probing runs past other keys' entries
// and over removed ones; the answers must match a plain search.
TEST(ShortcutIndex, ManyWordsAddedAndRemovedAreFoundAsByASearch) {
  xml::Document document;
  document.createRoot("vandel");
  ShortcutIndex index;
  struct Word {
    std::uint32_t id;
    std::string_view text;
    xml::Node* node;
  };
  std::vector<Word> live;
  for (int i = 0; i < 3000; ++i) {
    ShortcutRecord record = ShortcutRecord::append(document, "C:\\" + std::to_string(i % 50), "");
    const std::uint32_t id = index.addRecord(record);
    const std::string_view word = record.appendWord("w" + std::to_string(i % 700));
    index.addWord(id, word);
    live.push_back({id, word, record.commands()->firstChild()});
    if (i % 3 == 0) {
      const auto gone = live.begin() + (i * 7919) % live.size();
      index.removeWord(gone->id, gone->text);
      gone->node->parent()->removeChild(*gone->node);
      live.erase(gone);
    }
  }
  for (int w = 0; w < 700; ++w) {
    const std::string word = "W" + std::to_string(w);  // in another case than stored
    std::uint32_t expected = UINT32_MAX;
    for (const auto& [id, stored, node] : live)
      if (stored == "w" + std::to_string(w)) expected = std::min(expected, id);
    const std::optional<IndexedRecord> found = index.firstWithWord(document, word);
    EXPECT_EQ(found ? found->id : UINT32_MAX, expected) << word;
  }
  EXPECT_EQ(index.withPathAndParam(document, "c:\\7", "").size(), 60u);
}

// The index beside a plain model that files each live record's id under its folded words and its folded
// path and param, through a long random run of additions, removals and changes of records, words and
// paths, under several keys: every lookup must give the model's first id, and for a path and param the
// model's ids in order. Few distinct texts in random case, so that keys often match ignoring case.
TEST(ShortcutIndex, AnswersAsAPlainModelUnderSeveralKeys) {
  const SipKey kKeys[] = {{0, 0}, {1, 0}, {0x0123456789abcdef, 0xfedcba9876543210}, ProcessSipKey()};
  for (const SipKey& key : kKeys) {
    SCOPED_TRACE("key " + std::to_string(key.k0) + ", " + std::to_string(key.k1));
    std::mt19937 random(31);
    auto number = [&](std::size_t below) {
      return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
    };
    auto text = [&](const char* stem, std::size_t kinds) {
      std::string made = stem + std::to_string(number(kinds));
      for (char& c : made)
        if (number(2)) c = foldAsciiUpper(c);
      return made;
    };
    ShortcutIndex index(key);
    // Now and then one of words that share a hash under this key, in random case.
    const std::vector<std::string> sharing = WordsSharingHashes(index, 2);
    auto word = [&] {
      if (number(8) != 0) return text("w", 300);
      std::string made = sharing[number(sharing.size())];
      for (char& c : made)
        if (number(2)) c = foldAsciiUpper(c);
      return made;
    };
    auto path = [&] { return text("C:\\p", 40); };
    auto param = [&] { return text("q", 3); };

    xml::Document document;
    document.createRoot("vandel");
    std::map<std::uint32_t, xml::Node*> live;
    std::map<std::string, std::multiset<std::uint32_t>> byWord;
    std::map<std::pair<std::string, std::string>, std::set<std::uint32_t>> byPath;
    auto pathKey = [](const ShortcutRecord& record) {
      return std::pair(foldAsciiCase(record.path()), foldAsciiCase(record.param()));
    };
    auto wordNodes = [](const ShortcutRecord& record) {
      std::vector<xml::Node*> nodes;
      if (xml::Node* list = record.commands())
        for (xml::Node* child = list->firstChild(); child; child = child->nextSibling())
          nodes.push_back(child);
      return nodes;
    };

    for (int step = 0; step < 6000 && !::testing::Test::HasFailure(); ++step) {
      const std::size_t action = live.empty() ? 0 : number(6);
      const auto picked = live.empty() ? live.end() : std::next(live.begin(), number(live.size()));
      if (action <= 1) {
        ShortcutRecord record = ShortcutRecord::append(document, path(), param());
        for (std::size_t w = number(4); w > 0; --w) record.appendWord(word());
        const std::uint32_t id = index.addRecord(record);
        live[id] = &record.node();
        byPath[pathKey(record)].insert(id);
        record.forEachWord([&](std::string_view stored) { byWord[foldAsciiCase(stored)].insert(id); });
        continue;
      }
      const std::uint32_t id = picked->first;
      ShortcutRecord record(document, *picked->second);
      if (action == 2) {
        const std::string_view stored = record.appendWord(word());
        index.addWord(id, stored);
        byWord[foldAsciiCase(stored)].insert(id);
      } else if (action == 3) {
        const std::vector<xml::Node*> nodes = wordNodes(record);
        if (nodes.empty()) continue;
        xml::Node& gone = *nodes[number(nodes.size())];
        const std::string_view stored = document.textOf(gone);
        index.removeWord(id, stored);
        std::multiset<std::uint32_t>& ids = byWord[foldAsciiCase(stored)];
        ids.erase(ids.find(id));
        gone.parent()->removeChild(gone);
      } else if (action == 4) {
        byPath[pathKey(record)].erase(id);
        record.setPath(path());
        if (number(2)) record.setParam(param());
        index.pathOrParamChanged(id, record);
        byPath[pathKey(record)].insert(id);
      } else {
        index.removeRecord(id, record);
        record.forEachWord([&](std::string_view stored) {
          std::multiset<std::uint32_t>& ids = byWord[foldAsciiCase(stored)];
          ids.erase(ids.find(id));
        });
        byPath[pathKey(record)].erase(id);
        picked->second->parent()->removeChild(*picked->second);
        live.erase(picked);
      }

      const std::string asked = word();
      const std::multiset<std::uint32_t>& withWord = byWord[foldAsciiCase(asked)];
      const std::optional<IndexedRecord> found = index.firstWithWord(document, asked);
      EXPECT_EQ(found ? found->id : kNoRecord, withWord.empty() ? kNoRecord : *withWord.begin()) << asked;
      const std::string askedPath = path(), askedParam = param();
      const std::set<std::uint32_t>& withPath = byPath[{foldAsciiCase(askedPath), foldAsciiCase(askedParam)}];
      std::vector<std::uint32_t> foundIds;
      for (const IndexedRecord& record : index.withPathAndParam(document, askedPath, askedParam))
        foundIds.push_back(record.id);
      EXPECT_EQ(foundIds, std::vector<std::uint32_t>(withPath.begin(), withPath.end()))
          << askedPath << askedParam;
      const std::optional<IndexedRecord> first = index.firstWithPathAndParam(document, askedPath, askedParam);
      EXPECT_EQ(first ? first->id : kNoRecord, withPath.empty() ? kNoRecord : *withPath.begin());
      if (found) EXPECT_EQ(found->node, live.at(found->id));
    }
  }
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
    const std::string path = pick(kPaths), otherPath = pick(kPaths), param = pick(kParams),
                      otherParam = pick(kParams);
    const std::vector<std::string> words = someWords(), otherWords = someWords();
    std::function<void(ShortcutStore&)> operation;
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
      case 0:
        operation = [&](ShortcutStore& s) { s.AddShortcut(path, param, words); };
        break;
      case 1:
        operation = [&](ShortcutStore& s) { s.AddCommands(path, param, words); };
        break;
      case 2:
        operation = [&](ShortcutStore& s) { s.AddWordsToShortcut(path, param, words); };
        break;
      case 3:
        operation = [&](ShortcutStore& s) { s.EditShortcut(path, otherPath, param, otherParam); };
        break;
      case 4:
        operation = [&](ShortcutStore& s) { s.EditCommands(path, param, words, otherWords); };
        break;
      default:
        operation = [&](ShortcutStore& s) { s.DeleteShortcut(path, param); };
        break;
    }
    // The same operation on the document indexed from scratch finds the same records.
    StoreRig before;
    before.open(rig.file());
    operation(rig.store);
    operation(before.store);
    EXPECT_EQ(rig.items(), before.items());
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
