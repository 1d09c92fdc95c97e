#pragma once
// Finds records by command word and by path and parameters without walking the document. Keys are
// compared ignoring case (A to Z only). Where several records share a key, the first in document order
// wins: records are only ever appended at the end of the document or removed, so the order in which they
// entered the index (their id) is their document order. Every change of the document must be told to the
// index. The tables hold hashes and ids, no text: an entry is a candidate, and a lookup reads the
// record's texts from the document to tell whether it holds the key. The hash is keyed (by default with
// the process's key), so a file cannot be made to fill one probe chain.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "store/FlatMultiTable.h"
#include "store/ShortcutRecord.h"
#include "store/SipHash.h"

namespace vandrel::store {

// A record as a lookup finds it.
struct IndexedRecord {
  xml::Node* node;
  std::uint32_t id;
};

class ShortcutIndex {
 public:
  ShortcutIndex() : ShortcutIndex(ProcessSipKey()) {}
  explicit ShortcutIndex(SipKey key);
  // The path table's hash function points into the index itself.
  ShortcutIndex(const ShortcutIndex&) = delete;
  ShortcutIndex& operator=(const ShortcutIndex&) = delete;

  void clear();
  // Room for `records` records holding `words` words, so that filing a whole document does not rehash.
  void reserve(std::size_t records, std::size_t words);

  // Files a record that has just become the last record of the document, under its path, param and words;
  // gives its id.
  std::uint32_t addRecord(const ShortcutRecord& record);
  // Forgets a record and all its words; `record` is the one with that id, not yet changed.
  void removeRecord(std::uint32_t id, const ShortcutRecord& record);
  void addWord(std::uint32_t id, std::string_view word);
  // Forgets one occurrence of `word` in the record.
  void removeWord(std::uint32_t id, std::string_view word);
  // Re-files a record whose path or param text has just been changed; `record` is the one with that id.
  void pathOrParamChanged(std::uint32_t id, const ShortcutRecord& record);

  // Lookups in `document`, the one whose records the index was told of.
  // The first record that has `word` among its words.
  std::optional<IndexedRecord> firstWithWord(xml::Document& document, std::string_view word) const;
  // The first record whose path and param equal these.
  std::optional<IndexedRecord> firstWithPathAndParam(xml::Document& document, std::string_view path,
                                                     std::string_view param) const;
  // The records whose path and param equal these, in document order.
  std::vector<IndexedRecord> withPathAndParam(xml::Document& document, std::string_view path,
                                              std::string_view param) const;

  // The hash a word is filed under: words that share one share a probe chain.
  std::uint32_t wordHash(std::string_view word) const;

 private:
  // One per occurrence of a word in a record, so that removing one of two words of a record that share
  // a hash leaves an entry that still stands for the other.
  struct WordEntry {
    std::uint32_t hash;
    std::uint32_t id;
  };
  struct WordHashOf {
    std::uint32_t operator()(const WordEntry& entry) const { return entry.hash; }
  };
  struct RecordEntry {
    std::uint32_t id;
  };
  struct PathHashOf {
    const ShortcutIndex* index;
    std::uint32_t operator()(const RecordEntry& entry) const { return index->pathHashes_[entry.id]; }
  };

  std::uint32_t pathHash(std::string_view path, std::string_view param) const;
  std::optional<IndexedRecord> byId(std::uint32_t id) const;
  auto samePathAndParam(xml::Document& document, std::string_view path, std::string_view param) const;

  SipKey key_;
  // By id, apart rather than as one struct, which padding would make a third larger.
  std::vector<xml::Node*> nodes_;  // nullptr once the record is removed
  std::vector<std::uint32_t> pathHashes_;
  FlatMultiTable<WordEntry, WordHashOf> byWord_;
  FlatMultiTable<RecordEntry, PathHashOf> byPathAndParam_;
};

}  // namespace vandrel::store
