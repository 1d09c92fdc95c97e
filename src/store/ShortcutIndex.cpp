#include "store/ShortcutIndex.h"

#include <algorithm>

#include "text/AsciiCase.h"

namespace vandrel::store {

ShortcutIndex::ShortcutIndex(SipKey key)
    : key_(key), byWord_(WordHashOf{}), byPathAndParam_(PathHashOf{this}) {}

void ShortcutIndex::clear() {
  byWord_.clear();
  byPathAndParam_.clear();
  nodes_.clear();
  pathHashes_.clear();
}

void ShortcutIndex::reserve(std::size_t records, std::size_t words) {
  nodes_.reserve(records);
  pathHashes_.reserve(records);
  byPathAndParam_.reserve(records);
  byWord_.reserve(words);
}

std::uint32_t ShortcutIndex::addRecord(const ShortcutRecord& record) {
  const auto id = static_cast<std::uint32_t>(nodes_.size());
  nodes_.push_back(&record.node());
  pathHashes_.push_back(pathHash(record.path(), record.param()));
  byPathAndParam_.insert(pathHashes_.back(), {id});
  record.forEachWord([&](std::string_view word) { addWord(id, word); });
  return id;
}

void ShortcutIndex::removeRecord(std::uint32_t id, const ShortcutRecord& record) {
  record.forEachWord([&](std::string_view word) { removeWord(id, word); });
  byPathAndParam_.eraseOne(pathHashes_[id], [&](const RecordEntry& entry) { return entry.id == id; });
  nodes_[id] = nullptr;
}

void ShortcutIndex::addWord(std::uint32_t id, std::string_view word) {
  const std::uint32_t hash = wordHash(word);
  byWord_.insert(hash, {hash, id});
}

void ShortcutIndex::removeWord(std::uint32_t id, std::string_view word) {
  // Any entry of this record and hash will do: they are alike, each standing for whichever of the
  // record's words with this hash a lookup asks for.
  const std::uint32_t hash = wordHash(word);
  byWord_.eraseOne(hash, [&](const WordEntry& entry) { return entry.hash == hash && entry.id == id; });
}

void ShortcutIndex::pathOrParamChanged(std::uint32_t id, const ShortcutRecord& record) {
  byPathAndParam_.eraseOne(pathHashes_[id], [&](const RecordEntry& entry) { return entry.id == id; });
  pathHashes_[id] = pathHash(record.path(), record.param());
  byPathAndParam_.insert(pathHashes_[id], {id});
}

std::optional<IndexedRecord> ShortcutIndex::firstWithWord(xml::Document& document,
                                                          std::string_view word) const {
  const std::uint32_t hash = wordHash(word);
  return byId(byWord_.smallestId(hash, [&](const WordEntry& entry) {
    if (entry.hash != hash) return false;
    bool holds = false;
    ShortcutRecord(document, *nodes_[entry.id]).forEachWord([&](std::string_view held) {
      holds = holds || equalsIgnoreAsciiCase(held, word);
    });
    return holds;
  }));
}

auto ShortcutIndex::samePathAndParam(xml::Document& document, std::string_view path,
                                     std::string_view param) const {
  return [this, &document, path, param, hash = pathHash(path, param)](const RecordEntry& entry) {
    if (pathHashes_[entry.id] != hash) return false;
    const ShortcutRecord record(document, *nodes_[entry.id]);
    return equalsIgnoreAsciiCase(record.path(), path) && equalsIgnoreAsciiCase(record.param(), param);
  };
}

std::optional<IndexedRecord> ShortcutIndex::firstWithPathAndParam(xml::Document& document,
                                                                  std::string_view path,
                                                                  std::string_view param) const {
  return byId(byPathAndParam_.smallestId(pathHash(path, param), samePathAndParam(document, path, param)));
}

std::vector<IndexedRecord> ShortcutIndex::withPathAndParam(xml::Document& document, std::string_view path,
                                                           std::string_view param) const {
  std::vector<IndexedRecord> found;
  byPathAndParam_.forEach(pathHash(path, param), samePathAndParam(document, path, param),
                          [&](const RecordEntry& entry) {
                            found.push_back({nodes_[entry.id], entry.id});
                          });
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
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

std::optional<IndexedRecord> ShortcutIndex::byId(std::uint32_t id) const {
  if (id == kNoRecord) return std::nullopt;
  return IndexedRecord{nodes_[id], id};
}

}  // namespace vandrel::store
