#pragma once
// A hash table of record ids in one flat array: open addressing with linear probing, many entries per
// key, no allocation per entry. An entry holds a record's `id` and whatever else its owner chooses to
// keep; the table stores no key: whether an entry holds the key asked for is the caller's test, and
// `HashOf` gives an entry's hash again when the table grows. So an entry can be as small as an id.
// Removed entries leave a mark that probing passes over until the next rehash.
// Entries of one hash (many records under one key) would make one long run, which every later entry of
// that hash, or of any hash that lands in it, walks to its end: past kLongRun entries a hash's further
// entries go to a list of its own, in id order, so that filing stays linear and a lookup of the smallest
// id stops at the first that matches.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vandrel::store {

inline constexpr std::uint32_t kNoRecord = std::numeric_limits<std::uint32_t>::max();

template <typename Entry, typename HashOf>
class FlatMultiTable {
 public:
  explicit FlatMultiTable(HashOf hashOf) : hashOf_(std::move(hashOf)) {}

  void clear() {
    slots_.clear();
    overflow_.clear();
    used_ = live_ = 0;
  }

  // Room for `entries` entries without growing, the table then at most about 60 % full.
  void reserve(std::size_t entries) {
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, entries + entries * 2 / 3));
    if (capacity > slots_.size()) rehash(capacity);
  }

  void insert(std::uint32_t hash, const Entry& entry) {
    if (const auto list = overflow_.find(hash); list != overflow_.end())
      return insertInOrder(list->second, entry);
    if ((used_ + 1) * 4 > slots_.size() * 3)
      rehash(std::bit_ceil(std::max<std::size_t>(16, (live_ + 1) * 3)));
    const std::size_t mask = slots_.size() - 1;
    std::size_t sameHash = 0;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Entry& slot = slots_[at];
      const std::uint32_t id = slot.id;
      if (id == kEmpty || id == kRemoved) {
        if (id == kEmpty) ++used_;
        slot = entry;
        ++live_;
        return;
      }
      if (hashOf_(slot) == hash && ++sameHash == kLongRun) {
        overflow_[hash].push_back(entry);
        return;
      }
    }
  }

  // Calls `visit` with each entry of this hash for which `matches` holds, in no particular order.
  template <typename Matches, typename Visit>
  void forEach(std::uint32_t hash, Matches matches, Visit visit) const {
    forEachInTable(hash, [&](const Entry& entry) {
      if (matches(entry)) visit(entry);
    });
    if (const auto list = overflow_.find(hash); list != overflow_.end())
      for (const Entry& entry : list->second)
        if (matches(entry)) visit(entry);
  }

  // The smallest id among the matching entries, or kNoRecord. An entry that cannot be smaller is not
  // tested, as a test may have to read the record.
  template <typename Matches>
  std::uint32_t smallestId(std::uint32_t hash, Matches matches) const {
    std::uint32_t smallest = kNoRecord;
    const auto smaller = [&](const Entry& entry) { return entry.id < smallest && matches(entry); };
    forEachInTable(hash, [&](const Entry& entry) {
      if (smaller(entry)) smallest = entry.id;
    });
    if (const auto list = overflow_.find(hash); list != overflow_.end()) {
      const auto found = std::find_if(list->second.begin(), list->second.end(), smaller);
      if (found != list->second.end()) smallest = found->id;
    }
    return smallest;
  }

  // Removes one matching entry, if there is one.
  template <typename Matches>
  void eraseOne(std::uint32_t hash, Matches matches) {
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask; slots_[at].id != kEmpty; at = (at + 1) & mask) {
      Entry& slot = slots_[at];
      if (slot.id != kRemoved && matches(slot)) {
        slot.id = kRemoved;
        --live_;
        return;
      }
    }
    if (const auto list = overflow_.find(hash); list != overflow_.end()) {
      const auto found = std::find_if(list->second.begin(), list->second.end(), matches);
      if (found != list->second.end()) list->second.erase(found);
    }
  }

 private:
  static constexpr std::uint32_t kEmpty = kNoRecord;
  static constexpr std::uint32_t kRemoved = kNoRecord - 1;
  static constexpr std::size_t kLongRun = 16;

  // The live entries of the table on this hash's probe sequence, whatever their own hash.
  template <typename Visit>
  void forEachInTable(std::uint32_t hash, Visit visit) const {
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask; slots_[at].id != kEmpty; at = (at + 1) & mask)
      if (slots_[at].id != kRemoved) visit(slots_[at]);
  }

  static void insertInOrder(std::vector<Entry>& list, const Entry& entry) {
    const auto before = std::upper_bound(list.begin(), list.end(), entry,
                                         [](const Entry& a, const Entry& b) { return a.id < b.id; });
    list.insert(before, entry);
  }

  void rehash(std::size_t capacity) {
    Entry empty{};
    empty.id = kEmpty;
    std::vector<Entry> old(capacity, empty);
    old.swap(slots_);
    used_ = live_ = 0;
    for (const Entry& entry : old)
      if (entry.id != kEmpty && entry.id != kRemoved) insert(hashOf_(entry), entry);
  }

  HashOf hashOf_;
  std::vector<Entry> slots_;                                        // a power of two of them, or none
  std::unordered_map<std::uint32_t, std::vector<Entry>> overflow_;  // by hash, each in id order
  std::size_t used_ = 0;                                            // slots not empty, removed ones included
  std::size_t live_ = 0;
};

}  // namespace vandrel::store
