#pragma once
// The memory of one document: its node table (XmlNodeTable.h), and attribute arrays and the texts that
// could not be views into the file's own bytes, bump-allocated from a few large blocks. Nothing is freed
// one by one; the blocks go together with the document, so that freeing even a huge document is a handful
// of calls.

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "store/xml/XmlNodeTable.h"

namespace vandrel::xml {

class Arena {
 public:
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

 private:
  struct FreeBlock {
    void operator()(char* block) const { ::operator delete(block); }
  };

  std::vector<std::unique_ptr<char, FreeBlock>> blocks_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::size_t nextBlockSize_;
  std::size_t reserved_ = 0;
  NodeTable nodes_;
};

}  // namespace vandrel::xml
