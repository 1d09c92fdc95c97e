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

class ShortcutIndex {
 public:
  void clear();

  // Files a record that has just become the last record of the document, under its path, param and words.
  void addRecord(const ShortcutRecord& record);
  // Forgets a record; its texts must still be those it was filed under.
  void removeRecord(const ShortcutRecord& record);
  void addWord(const ShortcutRecord& record, std::string_view word);
  void removeWord(const ShortcutRecord& record, std::string_view word);
  // Re-files a record whose path or param text was `oldPath`, `oldParam` and has just been changed.
  void pathOrParamChanged(const ShortcutRecord& record, std::string_view oldPath, std::string_view oldParam);

  // The first record that has `word` among its words, or nullptr.
  xml::Node* firstWithWord(std::string_view word) const;
  // The first record whose path and param equal these, or nullptr.
  xml::Node* firstWithPathAndParam(std::string_view path, std::string_view param) const;
  // The records whose path and param equal these, in document order.
  std::vector<xml::Node*> withPathAndParam(std::string_view path, std::string_view param) const;

 private:
  struct Entry {
    std::uint64_t rank;
    xml::Node* record;
    int count;  // a hand-edited record may hold the same word more than once
  };
  using Entries = std::vector<Entry>;  // ascending rank
  using Table = std::unordered_map<std::string, Entries>;

  static std::string wordKey(std::string_view word);
  static std::string pathKey(std::string_view path, std::string_view param);
  void file(Table& table, std::string key, const ShortcutRecord& record);
  void unfile(Table& table, const std::string& key, const ShortcutRecord& record);
  std::uint64_t rankOf(const ShortcutRecord& record) const;

  Table byWord_;
  Table byPathAndParam_;
  std::unordered_map<const xml::Node*, std::uint64_t> rankOfRecord_;
  std::uint64_t nextRank_ = 0;
};

}  // namespace vandrel::store
