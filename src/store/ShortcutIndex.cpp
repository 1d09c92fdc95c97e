#include "store/ShortcutIndex.h"

#include <algorithm>

#include "text/AsciiCase.h"

namespace vandrel::store {

ShortcutIndex::ShortcutIndex(SipKey key)
    : key_(key), byWord_(WordHashOf{this}), byPathAndParam_(PathHashOf{this}) {}

std::uint32_t ShortcutIndex::WordHashOf::operator()(const WordEntry& entry) const {
  return index->wordHash(entry.text());
}

std::uint32_t ShortcutIndex::PathHashOf::operator()(const RecordEntry& entry) const {
  const IndexedRecord& record = index->records_[entry.id];
  return index->pathHash(record.path, record.param);
}

void ShortcutIndex::clear() {
  byWord_.clear();
  byPathAndParam_.clear();
  records_.clear();
}

void ShortcutIndex::reserve(std::size_t records, std::size_t words) {
  records_.reserve(records);
  byPathAndParam_.reserve(records);
  byWord_.reserve(words);
}

std::uint32_t ShortcutIndex::addRecord(const ShortcutRecord& record) {
  const auto id = static_cast<std::uint32_t>(records_.size());
  const IndexedRecord& added =
      records_.emplace_back(IndexedRecord{&record.node(), record.path(), record.param(), id});
  byPathAndParam_.insert(pathHash(added.path, added.param), {id});
  record.forEachWord([&](std::string_view word) { addWord(id, word); });
  return id;
}

void ShortcutIndex::removeRecord(std::uint32_t id, const ShortcutRecord& record) {
  record.forEachWord([&](std::string_view word) { removeWord(id, word); });
  IndexedRecord& removed = records_[id];
  byPathAndParam_.eraseOne(pathHash(removed.path, removed.param),
                           [&](const auto& entry) { return entry.id == id; });
  removed.node = nullptr;
}

void ShortcutIndex::addWord(std::uint32_t id, std::string_view word) {
  byWord_.insert(wordHash(word), {word.data(), static_cast<std::uint32_t>(word.size()), id});
}

void ShortcutIndex::removeWord(std::uint32_t id, std::string_view word) {
  byWord_.eraseOne(wordHash(word), [&](const auto& entry) {
    return entry.id == id && equalsIgnoreAsciiCase(entry.text(), word);
  });
}

void ShortcutIndex::pathOrParamChanged(std::uint32_t id, const ShortcutRecord& record) {
  IndexedRecord& changed = records_[id];
  byPathAndParam_.eraseOne(pathHash(changed.path, changed.param),
                           [&](const auto& entry) { return entry.id == id; });
  changed.path = record.path();
  changed.param = record.param();
  byPathAndParam_.insert(pathHash(changed.path, changed.param), {id});
}

const IndexedRecord* ShortcutIndex::firstWithWord(std::string_view word) const {
  return byId(byWord_.smallestId(
      wordHash(word), [&](const auto& entry) { return equalsIgnoreAsciiCase(entry.text(), word); }));
}

auto ShortcutIndex::samePathAndParam(std::string_view path, std::string_view param) const {
  return [this, path, param](const auto& entry) {
    const IndexedRecord& record = records_[entry.id];
    return equalsIgnoreAsciiCase(record.path, path) && equalsIgnoreAsciiCase(record.param, param);
  };
}

const IndexedRecord* ShortcutIndex::firstWithPathAndParam(std::string_view path,
                                                          std::string_view param) const {
  return byId(byPathAndParam_.smallestId(pathHash(path, param), samePathAndParam(path, param)));
}

std::vector<const IndexedRecord*> ShortcutIndex::withPathAndParam(std::string_view path,
                                                                  std::string_view param) const {
  std::vector<const IndexedRecord*> found;
  byPathAndParam_.forEach(pathHash(path, param), samePathAndParam(path, param),
                          [&](const auto& entry) { found.push_back(&records_[entry.id]); });
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->id < b->id; });
  return found;
}

// The tables use the low 32 bits; each bit of SipHash's output depends on the key and on the whole text.
std::uint32_t ShortcutIndex::wordHash(std::string_view word) const {
  SipHash hash(key_);
  hash.appendFoldingAsciiCase(word);
  return static_cast<std::uint32_t>(hash.finish());
}

std::uint32_t ShortcutIndex::pathHash(std::string_view path, std::string_view param) const {
  SipHash hash(key_);
  // The path's length first, so that "ab" + "c" and "a" + "bc" hash apart.
  hash.append(std::uint64_t{path.size()});
  hash.appendFoldingAsciiCase(path);
  hash.appendFoldingAsciiCase(param);
  return static_cast<std::uint32_t>(hash.finish());
}

const IndexedRecord* ShortcutIndex::byId(std::uint32_t id) const {
  return id == kNoRecord ? nullptr : &records_[id];
}

}  // namespace vandrel::store
