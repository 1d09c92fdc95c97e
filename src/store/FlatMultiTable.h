#pragma once
// A hash table of record ids in one flat array: open addressing with linear probing, many entries per
// key, no allocation per entry. An entry holds a record's `id` and whatever else its owner chooses to
// keep; the table stores no key: whether an entry holds the key asked for is the caller's test, and
// `HashOf` gives an entry's hash again when the table grows. So an entry can be as small as an id.
// Removed entries leave a mark that probing passes over until the next rehash.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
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
    used_ = live_ = 0;
  }

  // Room for `entries` entries without growing, the table then at most about 60 % full.
  void reserve(std::size_t entries) {
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, entries + entries * 2 / 3));
    if (capacity > slots_.size()) rehash(capacity);
  }

  void insert(std::uint32_t hash, const Entry& entry) {
    if ((used_ + 1) * 4 > slots_.size() * 3)
      rehash(std::bit_ceil(std::max<std::size_t>(16, (live_ + 1) * 3)));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Entry& slot = slots_[at];
      if (slot.id == kEmpty || slot.id == kRemoved) {
        if (slot.id == kEmpty) ++used_;
        slot = entry;
        ++live_;
        return;
      }
    }
  }

  // Calls `visit` with each entry of this hash for which `matches` holds, in no particular order.
  template <typename Matches, typename Visit>
  void forEach(std::uint32_t hash, Matches matches, Visit visit) const {
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask; slots_[at].id != kEmpty; at = (at + 1) & mask) {
      const Entry& slot = slots_[at];
      if (slot.id != kRemoved && matches(slot)) visit(slot);
    }
  }

  // The smallest id among the matching entries, or kNoRecord. An entry that cannot be smaller is not
  // tested, as a test may have to read the record.
  template <typename Matches>
  std::uint32_t smallestId(std::uint32_t hash, Matches matches) const {
    std::uint32_t smallest = kNoRecord;
    forEach(
        hash, [&](const Entry& entry) { return entry.id < smallest && matches(entry); },
        [&](const Entry& entry) { smallest = entry.id; });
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
  }

 private:
  static constexpr std::uint32_t kEmpty = kNoRecord;
  static constexpr std::uint32_t kRemoved = kNoRecord - 1;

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
  std::vector<Entry> slots_;  // a power of two of them, or none
  std::size_t used_ = 0;      // slots not empty, removed ones included
  std::size_t live_ = 0;
};

}  // namespace vandrel::store
