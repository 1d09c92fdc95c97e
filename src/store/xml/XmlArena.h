#pragma once
// The memory of one document: its node table (XmlNodeTable.h), and attribute arrays and the texts that
// could not be views into the file's own bytes, bump-allocated from a few large blocks. Nothing is freed
// one by one; the blocks go together with the document, so that freeing even a huge document is a handful
// of calls.
//
// The arena also counts what the document holds: its blocks, and what is charged to it from elsewhere (the
// node table's chunks and names, and while a document is parsed, the text it is parsed from and the
// parser's own tables). With a limit set, nothing passes it: a block or charge that would is refused with
// MemoryLimitExceeded before anything is allocated.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "store/xml/XmlNodeTable.h"

namespace vandrel::xml {

// An allocation that the arena's limit refused. A std::bad_alloc, as what it stops is an allocation.
class MemoryLimitExceeded : public std::bad_alloc {
 public:
  const char* what() const noexcept override { return "the document's memory limit is reached"; }
};

// What one entry of a standard map or set costs beside its value, as charged for the parser's tables: the
// links of its node and the allocator's own header.
inline constexpr std::size_t kContainerEntryBytes = 48;

class Arena {
 public:
  static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

  // Roughly what the document will need, so that a parse takes few blocks.
  explicit Arena(std::size_t expectedBytes = 0, std::size_t expectedNodes = 0);
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  void* allocate(std::size_t bytes, std::size_t alignment);

  // Objects made here are never destroyed, so only trivially destructible ones may be.
  template <typename T>
  T* makeArray(std::size_t count) {
    static_assert(std::is_trivially_destructible_v<T>);
    T* array = static_cast<T*>(allocate(sizeof(T) * count, alignof(T)));
    std::uninitialized_value_construct_n(array, count);
    return array;
  }
  // A copy of `text` that lives as long as the arena.
  std::string_view copy(std::string_view text);

  NodeTable& nodes() { return nodes_; }

  // Counts `bytes` held for the document outside the arena's blocks; throws MemoryLimitExceeded when
  // they would pass the limit.
  void charge(std::size_t bytes);
  // The most the document may hold from now on, counted as charge() counts; kNoLimit lifts it.
  void setLimit(std::size_t bytes) { limit_ = bytes; }
  std::size_t limit() const { return limit_; }
  // The arena's blocks and all that was ever charged to it: at least what the document held at its
  // fullest, the parser's tables included.
  std::size_t bytesHeld() const { return held_; }

 private:
  struct FreeBlock {
    void operator()(char* block) const { ::operator delete(block); }
  };

  std::vector<std::unique_ptr<char, FreeBlock>> blocks_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::size_t nextBlockSize_;
  std::size_t reserved_ = 0;
  std::size_t held_ = 0;
  std::size_t limit_ = kNoLimit;
  NodeTable nodes_;
};

// Gives `items` room to grow, charging `arena` for it first.
template <typename T>
void growCounted(std::vector<T>& items, Arena& arena) {
  const std::size_t grown = std::max<std::size_t>(8, 2 * items.capacity());
  arena.charge((grown - items.capacity()) * sizeof(T));
  items.reserve(grown);
}

// Appends `value` to `items`, a working list of the parser, charging `arena` for the room it grows by
// before it grows.
template <typename T>
inline void pushCounted(std::vector<T>& items, T value, Arena& arena) {
  if (items.size() == items.capacity()) [[unlikely]]
    growCounted(items, arena);
  items.push_back(std::move(value));
}

}  // namespace vandrel::xml
