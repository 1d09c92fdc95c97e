// The table on its own, with an entry whose id counts every time it is read: a read is a probe.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "store/FlatMultiTable.h"

namespace vandrel::store {
namespace {

std::size_t probes = 0;

struct CountedId {
  std::uint32_t value;
  CountedId& operator=(std::uint32_t id) {
    value = id;
    return *this;
  }
  operator std::uint32_t() const {
    ++probes;
    return value;
  }
};

struct Entry {
  CountedId id;
  std::uint32_t hash;
};

struct HashOf {
  std::uint32_t operator()(const Entry& entry) const { return entry.hash; }
};

using Table = FlatMultiTable<Entry, HashOf>;

std::set<std::uint32_t> IdsOf(const Table& table, std::uint32_t hash) {
  std::set<std::uint32_t> ids;
  table.forEach(
      hash, [&](const Entry& entry) { return entry.hash == hash; },
      [&](const Entry& entry) { ids.insert(entry.id); });
  return ids;
}

// Many records under one key (a hand-edited file of the same record over and over) are filed in time
// that grows with their number, not with its square; with the table reserved and grown alike.
TEST(FlatMultiTable, FilingManyEntriesOfOneHashProbesLinearly) {
  constexpr std::uint32_t kEntries = 20'000;
  for (const bool reserved : {true, false}) {
    SCOPED_TRACE(reserved ? "reserved" : "grown");
    Table table{HashOf{}};
    if (reserved) table.reserve(kEntries);
    probes = 0;
    for (std::uint32_t id = 0; id < kEntries; ++id) {
      table.insert(7, {{id}, 7});
      table.insert(id * 2654435761u, {{id}, id * 2654435761u});
    }
    EXPECT_LT(probes, 64 * 2 * kEntries);
    EXPECT_EQ(IdsOf(table, 7).size(), kEntries);
  }
}

// Entries placed past a long run are still found, the run's ends moved by removals, growth and reuse
// of removed slots alike.
TEST(FlatMultiTable, EntriesPastALongRunAreFoundThroughRemovalsAndGrowth) {
  Table table{HashOf{}};
  std::set<std::uint32_t> expected;
  for (std::uint32_t id = 0; id < 3'000; ++id) {
    table.insert(1, {{id}, 1});
    expected.insert(id);
    if (id % 3 == 0) {
      const std::uint32_t gone = id / 2;
      table.eraseOne(1, [&](const Entry& entry) { return entry.id == gone; });
      expected.erase(gone);
    }
    if (id % 500 == 0) ASSERT_EQ(IdsOf(table, 1), expected) << "after " << id;
  }
  EXPECT_EQ(IdsOf(table, 1), expected);
  EXPECT_EQ(table.smallestId(1, [](const Entry& entry) { return entry.hash == 1; }), *expected.begin());
  EXPECT_TRUE(IdsOf(table, 2).empty());
}

}  // namespace
}  // namespace vandrel::store
