#pragma once
// Where the nodes of one document live, and how a node names another in four bytes. Nodes are numbered:
// a number's high bits pick a chunk, its low bits a slot in it, and 0 names no node. Every chunk has the
// same power-of-two size and is aligned to it, and its first slot is a header naming the table, so a node
// finds its table from its own address alone. The table lives as long as its document's arena, which the
// document holds by pointer: moving a document moves no node. Nothing is freed one by one.
//
// Element names and processing-instruction targets are interned: each distinct one is kept once, in the
// arena, and a node holds its number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vandrel::xml {

class Arena;
class Node;
enum class NodeKind : std::uint8_t;

class NodeTable {
 public:
  static constexpr std::size_t kSlotBytes = 32;  // sizeof(Node)
  static constexpr unsigned kSlotBits = 11;
  static constexpr std::size_t kChunkBytes = kSlotBytes << kSlotBits;  // 64 KiB
  // A node holds a name number in the bits its kind and flag leave.
  static constexpr std::uint32_t kNameLimit = std::uint32_t{1} << 29;

  // `bytes` keeps the names; `expectedNodes` sizes the first allocation.
  NodeTable(Arena& bytes, std::size_t expectedNodes);
  ~NodeTable();
  NodeTable(const NodeTable&) = delete;
  NodeTable& operator=(const NodeTable&) = delete;

  // A new node in no tree, named by a number from intern(). Throws std::length_error past 2^32 slots.
  Node& make(NodeKind kind, std::uint32_t name, std::string_view value = {});
  // The number of `name`, kept on first sight; "" is 0. Throws std::length_error past kNameLimit names.
  std::uint32_t intern(std::string_view name) {
    if (name.empty()) return 0;
    std::uint32_t& recent = recentNames_[(static_cast<unsigned char>(name.front()) * 31u +
                                          static_cast<unsigned char>(name.back()) * 7u + name.size()) %
                                         recentNames_.size()];
    if (recent == 0 || names_[recent] != name) recent = internInMap(name);
    return recent;
  }
  std::string_view name(std::uint32_t number) const { return names_[number]; }

  // The node numbered `number`, which is not 0.
  Node* node(std::uint32_t number) const {
    return reinterpret_cast<Node*>(chunks_[number >> kSlotBits] + (number & kSlotMask) * kSlotBytes);
  }
  // The node numbered `number` (not 0) of the table of `neighbour`, found without the table when both
  // share a chunk, as a node's neighbours mostly do.
  static Node* nodeNear(const Node* neighbour, std::uint32_t number) {
    const ChunkHeader* header = headerOf(neighbour);
    if ((number ^ header->firstNumber) > kSlotMask) return header->table->node(number);
    return reinterpret_cast<Node*>(reinterpret_cast<std::uintptr_t>(header) +
                                   (number & kSlotMask) * kSlotBytes);
  }
  // The table and the number of a node made by make().
  static NodeTable& of(const Node* node) { return *headerOf(node)->table; }
  static std::uint32_t numberOf(const Node* node) {
    return headerOf(node)->firstNumber |
           static_cast<std::uint32_t>((reinterpret_cast<std::uintptr_t>(node) & (kChunkBytes - 1)) /
                                      kSlotBytes);
  }

 private:
  static constexpr std::uint32_t kSlotMask = (std::uint32_t{1} << kSlotBits) - 1;

  struct ChunkHeader {
    NodeTable* table;
    std::uint32_t firstNumber;
  };
  static const ChunkHeader* headerOf(const Node* node) {
    return reinterpret_cast<const ChunkHeader*>(reinterpret_cast<std::uintptr_t>(node) & ~(kChunkBytes - 1));
  }
  struct FreeAllocation {
    void operator()(char* allocation) const { ::operator delete(allocation); }
  };

  void startChunk();
  std::uint32_t internInMap(std::string_view name);

  Arena& bytes_;
  std::vector<char*> chunks_;
  char* nextSlot_ = nullptr;
  char* chunkEnd_ = nullptr;
  // Aligned room left in the last allocation, for the chunks still to start.
  char* spare_ = nullptr;
  char* spareEnd_ = nullptr;
  std::vector<std::unique_ptr<char, FreeAllocation>> allocations_;
  std::size_t nextAllocationChunks_;

  std::vector<std::string_view> names_;
  std::unordered_map<std::string_view, std::uint32_t> numbers_;
  // A document repeats a handful of names: a small cache keyed by length and end letters spares most
  // names the hash map.
  std::array<std::uint32_t, 64> recentNames_{};
};

}  // namespace vandrel::xml
