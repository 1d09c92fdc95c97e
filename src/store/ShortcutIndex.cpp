#include "store/ShortcutIndex.h"

#include <algorithm>

#include "store/CaseFold.h"

namespace vandrel::store {

namespace {

bool rankBefore(const auto& entry, std::uint64_t rank) { return entry.rank < rank; }

}  // namespace

void ShortcutIndex::clear() {
  byWord_.clear();
  byPathAndParam_.clear();
  rankOfRecord_.clear();
  nextRank_ = 0;
}

void ShortcutIndex::addRecord(const ShortcutRecord& record) {
  rankOfRecord_[&record.node()] = nextRank_++;
  file(byPathAndParam_, pathKey(record.path(), record.param()), record);
  for (const std::string& word : record.words()) addWord(record, word);
}

void ShortcutIndex::removeRecord(const ShortcutRecord& record) {
  for (const std::string& word : record.words()) removeWord(record, word);
  unfile(byPathAndParam_, pathKey(record.path(), record.param()), record);
  rankOfRecord_.erase(&record.node());
}

void ShortcutIndex::addWord(const ShortcutRecord& record, std::string_view word) {
  file(byWord_, wordKey(word), record);
}

void ShortcutIndex::removeWord(const ShortcutRecord& record, std::string_view word) {
  unfile(byWord_, wordKey(word), record);
}

void ShortcutIndex::pathOrParamChanged(const ShortcutRecord& record, std::string_view oldPath,
                                       std::string_view oldParam) {
  unfile(byPathAndParam_, pathKey(oldPath, oldParam), record);
  file(byPathAndParam_, pathKey(record.path(), record.param()), record);
}

xml::Node* ShortcutIndex::firstWithWord(std::string_view word) const {
  auto found = byWord_.find(wordKey(word));
  return found == byWord_.end() ? nullptr : found->second.front().record;
}

xml::Node* ShortcutIndex::firstWithPathAndParam(std::string_view path, std::string_view param) const {
  auto found = byPathAndParam_.find(pathKey(path, param));
  return found == byPathAndParam_.end() ? nullptr : found->second.front().record;
}

std::vector<xml::Node*> ShortcutIndex::withPathAndParam(std::string_view path, std::string_view param) const {
  std::vector<xml::Node*> records;
  auto found = byPathAndParam_.find(pathKey(path, param));
  if (found != byPathAndParam_.end())
    for (const Entry& entry : found->second) records.push_back(entry.record);
  return records;
}

std::string ShortcutIndex::wordKey(std::string_view word) { return foldAsciiCase(word); }

std::string ShortcutIndex::pathKey(std::string_view path, std::string_view param) {
  // The length prefix keeps "ab" + "c" apart from "a" + "bc".
  std::string key = std::to_string(path.size());
  key += ':';
  key += foldAsciiCase(path);
  key += foldAsciiCase(param);
  return key;
}

void ShortcutIndex::file(Table& table, std::string key, const ShortcutRecord& record) {
  const std::uint64_t rank = rankOf(record);
  Entries& entries = table[std::move(key)];
  auto at = std::lower_bound(entries.begin(), entries.end(), rank, rankBefore<Entry>);
  if (at != entries.end() && at->rank == rank)
    ++at->count;
  else
    entries.insert(at, Entry{rank, &record.node(), 1});
}

void ShortcutIndex::unfile(Table& table, const std::string& key, const ShortcutRecord& record) {
  auto found = table.find(key);
  if (found == table.end()) return;
  Entries& entries = found->second;
  const std::uint64_t rank = rankOf(record);
  auto at = std::lower_bound(entries.begin(), entries.end(), rank, rankBefore<Entry>);
  if (at == entries.end() || at->rank != rank) return;
  if (--at->count == 0) entries.erase(at);
  if (entries.empty()) table.erase(found);
}

std::uint64_t ShortcutIndex::rankOf(const ShortcutRecord& record) const {
  return rankOfRecord_.at(&record.node());
}

}  // namespace vandrel::store
