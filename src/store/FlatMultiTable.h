#pragma once
// A hash table of record ids in one flat array: open addressing with linear probing, many entries per
// key, no allocation per entry. The table keeps only a key's hash, the record's id and a small payload;
// whether an entry holds the key asked for is the caller's test, so keys can be views into the document
// rather than copies. Removed entries leave a mark that probing passes over until the next rehash.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace vandrel::store {

struct NoPayload {};

template <typename Payload = NoPayload>
class FlatMultiTable {
 public:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  struct Entry {
    std::uint32_t hash;
    std::uint32_t id;
    [[no_unique_address]] Payload payload;
  };

  void clear() {
    slots_.clear();
    used_ = live_ = 0;
  }

  // Room for `entries` entries with the table at most half full.
  void reserve(std::size_t entries) {
    if (entries * 2 > slots_.size()) rehash(std::bit_ceil(std::max<std::size_t>(16, entries * 2)));
  }

  void insert(std::uint32_t hash, std::uint32_t id, Payload payload = {}) {
    if ((used_ + 1) * 10 > slots_.size() * 7)
      rehash(std::bit_ceil(std::max<std::size_t>(16, (live_ + 1) * 4)));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Entry& slot = slots_[at];
      if (slot.id == kEmpty || slot.id == kRemoved) {
        if (slot.id == kEmpty) ++used_;
        slot = Entry{hash, id, payload};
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
      if (slot.id != kRemoved && slot.hash == hash && matches(slot)) visit(slot);
    }
  }

  // The smallest id among the matching entries, or kNone.
  template <typename Matches>
  std::uint32_t smallestId(std::uint32_t hash, Matches matches) const {
    std::uint32_t smallest = kNone;
    forEach(hash, matches, [&](const Entry& entry) { smallest = std::min(smallest, entry.id); });
    return smallest;
  }

  // Removes one matching entry; false when there is none.
  template <typename Matches>
  bool eraseOne(std::uint32_t hash, Matches matches) {
    if (slots_.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask; slots_[at].id != kEmpty; at = (at + 1) & mask) {
      Entry& slot = slots_[at];
      if (slot.id != kRemoved && slot.hash == hash && matches(slot)) {
        slot.id = kRemoved;
        --live_;
        return true;
      }
    }
    return false;
  }

 private:
  static constexpr std::uint32_t kEmpty = kNone;
  static constexpr std::uint32_t kRemoved = kNone - 1;

  void rehash(std::size_t capacity) {
    std::vector<Entry> old(capacity, Entry{0, kEmpty, {}});
    old.swap(slots_);
    used_ = live_ = 0;
    for (const Entry& entry : old)
      if (entry.id != kEmpty && entry.id != kRemoved) insert(entry.hash, entry.id, entry.payload);
  }

  std::vector<Entry> slots_;  // a power of two of them, or none
  std::size_t used_ = 0;      // slots not empty, removed ones included
  std::size_t live_ = 0;
};

}  // namespace vandrel::store
