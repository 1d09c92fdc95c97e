#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "store/xml/XmlArena.h"

namespace vandrel::xml {

// Texts of odd lengths between aligned objects, across many blocks, the first of an odd size as a guess
// from a document's size gives: each piece must be aligned, and none may overlap another or pass the end
// of its block (every piece keeps the bytes written into it).
TEST(XmlArena, PiecesAreAlignedAndApartAcrossBlocks) {
  Arena arena(5003);
  struct Piece {
    char* at;
    std::size_t size;
    char fill;
  };
  std::vector<Piece> pieces;
  // Three bytes left in the first block, which aligning the next piece would pass.
  pieces.push_back({static_cast<char*>(arena.allocate(5000, 1)), 5000, 'x'});
  std::memset(pieces.back().at, 'x', 5000);
  for (int i = 0; i < 20000; ++i) {
    const std::size_t size = 1 + static_cast<std::size_t>(i * 37 % 61);
    const std::size_t alignment = i % 3 == 0 ? 16 : i % 3 == 1 ? 8 : 1;
    char* at = static_cast<char*>(arena.allocate(size, alignment));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignment, 0u);
    const char fill = static_cast<char>('a' + i % 26);
    std::memset(at, fill, size);
    pieces.push_back({at, size, fill});
  }
  for (const Piece& piece : pieces)
    ASSERT_EQ(std::string(piece.at, piece.size), std::string(piece.size, piece.fill));
  EXPECT_EQ(arena.copy(""), "");
  EXPECT_EQ(arena.copy("kept"), "kept");
}

// With a limit, what would pass it is refused before anything is allocated, and the arena stays as it was.
TEST(XmlArena, ALimitRefusesWhatWouldPassItBeforeAllocating) {
  Arena arena;
  arena.setLimit(10000);
  const std::string first(5000, 'a'), second(6000, 'b');
  EXPECT_EQ(arena.copy(first), first);
  const std::size_t held = arena.bytesHeld();
  {
    AllocationCounter counter;
    EXPECT_THROW(arena.copy(second), MemoryLimitExceeded);
    EXPECT_THROW(arena.charge(10000 - held + 1), MemoryLimitExceeded);
    EXPECT_EQ(counter.allocations(), 0u);
  }
  EXPECT_EQ(arena.bytesHeld(), held);
  arena.charge(10000 - held);
  arena.setLimit(Arena::kNoLimit);
  EXPECT_EQ(arena.copy(second), second);
}

}  // namespace vandrel::xml
