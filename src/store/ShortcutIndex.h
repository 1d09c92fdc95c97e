#pragma once
// Finds records by command word and by path and parameters without walking the document. Keys are
// compared ignoring case (A to Z only). Where several records share a key, the first in document order
// wins: records are only ever appended at the end of the document or removed, so the order in which they
// entered the index is their document order. Every change of the document must be told to the index.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/ShortcutRecord.h"

namespace vandrel::store {

// A record as the index holds it. Its path and param are kept beside the tree so that a lookup touches
// no node of the document.
struct IndexedRecord {
  xml::Node* node;
  std::uint64_t rank;  // document order
  std::string path;
  std::string param;
};

class ShortcutIndex {
 public:
  void clear();
  // Room for `records` records, so that filing a whole document does not rehash as it grows.
  void reserve(std::size_t records);

  // Files a record that has just become the last record of the document, under its path, param and words.
  void addRecord(const ShortcutRecord& record);
  // Forgets a record and all its words.
  void removeRecord(const ShortcutRecord& record);
  void addWord(const ShortcutRecord& record, std::string_view word);
  // Forgets one occurrence of `word` in the record.
  void removeWord(const ShortcutRecord& record, std::string_view word);
  // Re-files a record whose path or param text has just been changed.
  void pathOrParamChanged(const ShortcutRecord& record);

  // The first record that has `word` among its words, or nullptr.
  const IndexedRecord* firstWithWord(std::string_view word) const;
  // The first record whose path and param equal these, or nullptr.
  const IndexedRecord* firstWithPathAndParam(std::string_view path, std::string_view param) const;
  // The records whose path and param equal these, in document order.
  std::vector<const IndexedRecord*> withPathAndParam(std::string_view path, std::string_view param) const;

 private:
  struct Entry {
    std::uint64_t rank;
    IndexedRecord* record;
    int count;  // a hand-edited record may hold the same word more than once
  };
  using Entries = std::vector<Entry>;  // ascending rank
  using Table = std::unordered_map<std::string, Entries>;

  static std::string wordKey(std::string_view word);
  static std::string pathKey(std::string_view path, std::string_view param);
  static const IndexedRecord* first(const Table& table, const std::string& key);
  static void file(Table& table, std::string key, IndexedRecord& record);
  static void unfile(Table& table, const std::string& key, const IndexedRecord& record);
  IndexedRecord& indexed(const ShortcutRecord& record);

  Table byWord_;
  Table byPathAndParam_;
  // Node-based, so that the Entries' pointers stay valid as records come and go.
  std::unordered_map<const xml::Node*, IndexedRecord> records_;
  std::uint64_t nextRank_ = 0;
};

}  // namespace vandrel::store
