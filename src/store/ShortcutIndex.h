#pragma once
// Finds records by command word and by path and parameters without walking the document. Keys are
// compared ignoring case (A to Z only). Where several records share a key, the first in document order
// wins: records are only ever appended at the end of the document or removed, so the order in which they
// entered the index (their id) is their document order. Every change of the document must be told to the
// index. Keys are views into the document's texts; the tables hold no copy of them. The tables hash with
// a key of their own (by default the process's), so a file cannot be made to fill one probe chain.

#include <cstdint>
#include <string_view>
#include <vector>

#include "store/FlatMultiTable.h"
#include "store/ShortcutRecord.h"
#include "store/SipHash.h"

namespace vandrel::store {

// A record as the index holds it. Its path and param are kept beside the tree so that a lookup touches
// no node of the document.
struct IndexedRecord {
  xml::Node* node;  // nullptr once the record is removed
  std::string_view path;
  std::string_view param;
  std::uint32_t id;
};

class ShortcutIndex {
 public:
  ShortcutIndex() : ShortcutIndex(ProcessSipKey()) {}
  explicit ShortcutIndex(SipKey key);
  // The tables' hash functions point into the index itself.
  ShortcutIndex(const ShortcutIndex&) = delete;
  ShortcutIndex& operator=(const ShortcutIndex&) = delete;

  void clear();
  // Room for `records` records holding `words` words, so that filing a whole document does not rehash.
  void reserve(std::size_t records, std::size_t words);

  // Files a record that has just become the last record of the document, under its path, param and words;
  // gives its id.
  std::uint32_t addRecord(const ShortcutRecord& record);
  // Forgets a record and all its words; `record` is the one with that id.
  void removeRecord(std::uint32_t id, const ShortcutRecord& record);
  // `word` must live as long as the document.
  void addWord(std::uint32_t id, std::string_view word);
  // Forgets one occurrence of `word` in the record.
  void removeWord(std::uint32_t id, std::string_view word);
  // Re-files a record whose path or param text has just been changed; `record` is the one with that id.
  void pathOrParamChanged(std::uint32_t id, const ShortcutRecord& record);

  // Lookups. A record given is valid until the next record is added.
  // The first record that has `word` among its words, or nullptr.
  const IndexedRecord* firstWithWord(std::string_view word) const;
  // The first record whose path and param equal these, or nullptr.
  const IndexedRecord* firstWithPathAndParam(std::string_view path, std::string_view param) const;
  // The records whose path and param equal these, in document order.
  std::vector<const IndexedRecord*> withPathAndParam(std::string_view path, std::string_view param) const;

 private:
  // A word as stored in the document, for the record that holds it.
  struct WordEntry {
    const char* word;
    std::uint32_t length;
    std::uint32_t id;
    std::string_view text() const { return {word, length}; }
  };
  struct RecordEntry {
    std::uint32_t id;
  };
  struct WordHashOf {
    const ShortcutIndex* index;
    std::uint32_t operator()(const WordEntry& entry) const;
  };
  struct PathHashOf {
    const ShortcutIndex* index;
    std::uint32_t operator()(const RecordEntry& entry) const;
  };

  std::uint32_t wordHash(std::string_view word) const;
  std::uint32_t pathHash(std::string_view path, std::string_view param) const;
  const IndexedRecord* byId(std::uint32_t id) const;
  auto samePathAndParam(std::string_view path, std::string_view param) const;

  SipKey key_;
  std::vector<IndexedRecord> records_;  // by id
  FlatMultiTable<WordEntry, WordHashOf> byWord_;
  FlatMultiTable<RecordEntry, PathHashOf> byPathAndParam_;
};

}  // namespace vandrel::store
