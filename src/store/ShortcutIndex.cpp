#include "store/ShortcutIndex.h"

#include <algorithm>

#include "text/AsciiCase.h"

namespace vandrel::store {

namespace {

template <typename Entries>
auto atRank(Entries& entries, std::uint64_t rank) {
  return std::lower_bound(entries.begin(), entries.end(), rank,
                          [](const auto& entry, std::uint64_t r) { return entry.rank < r; });
}

}  // namespace

void ShortcutIndex::clear() {
  byWord_.clear();
  byPathAndParam_.clear();
  records_.clear();
  nextRank_ = 0;
}

void ShortcutIndex::reserve(std::size_t records) {
  records_.reserve(records);
  byPathAndParam_.reserve(records);
  byWord_.reserve(records);  // most records hold a word or more
}

void ShortcutIndex::addRecord(const ShortcutRecord& record) {
  IndexedRecord& added = records_[&record.node()];
  added = IndexedRecord{&record.node(), nextRank_++, record.path(), record.param()};
  file(byPathAndParam_, pathKey(added.path, added.param), added);
  for (const std::string& word : record.words()) file(byWord_, wordKey(word), added);
}

void ShortcutIndex::removeRecord(const ShortcutRecord& record) {
  const IndexedRecord& removed = indexed(record);
  for (const std::string& word : record.words()) unfile(byWord_, wordKey(word), removed);
  unfile(byPathAndParam_, pathKey(removed.path, removed.param), removed);
  records_.erase(&record.node());
}

void ShortcutIndex::addWord(const ShortcutRecord& record, std::string_view word) {
  file(byWord_, wordKey(word), indexed(record));
}

void ShortcutIndex::removeWord(const ShortcutRecord& record, std::string_view word) {
  unfile(byWord_, wordKey(word), indexed(record));
}

void ShortcutIndex::pathOrParamChanged(const ShortcutRecord& record) {
  IndexedRecord& changed = indexed(record);
  unfile(byPathAndParam_, pathKey(changed.path, changed.param), changed);
  changed.path = record.path();
  changed.param = record.param();
  file(byPathAndParam_, pathKey(changed.path, changed.param), changed);
}

const IndexedRecord* ShortcutIndex::firstWithWord(std::string_view word) const {
  return first(byWord_, wordKey(word));
}

const IndexedRecord* ShortcutIndex::firstWithPathAndParam(std::string_view path,
                                                          std::string_view param) const {
  return first(byPathAndParam_, pathKey(path, param));
}

std::vector<const IndexedRecord*> ShortcutIndex::withPathAndParam(std::string_view path,
                                                                  std::string_view param) const {
  std::vector<const IndexedRecord*> records;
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

const IndexedRecord* ShortcutIndex::first(const Table& table, const std::string& key) {
  auto found = table.find(key);
  return found == table.end() ? nullptr : found->second.front().record;
}

void ShortcutIndex::file(Table& table, std::string key, IndexedRecord& record) {
  Entries& entries = table[std::move(key)];
  auto at = atRank(entries, record.rank);
  if (at != entries.end() && at->rank == record.rank)
    ++at->count;
  else
    entries.insert(at, Entry{record.rank, &record, 1});
}

void ShortcutIndex::unfile(Table& table, const std::string& key, const IndexedRecord& record) {
  auto found = table.find(key);
  if (found == table.end()) return;
  Entries& entries = found->second;
  auto at = atRank(entries, record.rank);
  if (at == entries.end() || at->rank != record.rank) return;
  if (--at->count == 0) entries.erase(at);
  if (entries.empty()) table.erase(found);
}

IndexedRecord& ShortcutIndex::indexed(const ShortcutRecord& record) { return records_.at(&record.node()); }

}  // namespace vandrel::store
