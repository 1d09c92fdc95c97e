#include "store/xml/XmlNodeTable.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "store/xml/XmlArena.h"
#include "store/xml/XmlNode.h"

namespace vandrel::xml {

namespace {

constexpr std::size_t kNodesPerChunk = (std::size_t{1} << NodeTable::kSlotBits) - 1;  // less the header
// Allocations after the first grow with the table up to this many chunks (4 MiB), so that their
// alignment wastes little and the last one lies mostly unused at worst.
constexpr std::size_t kLargestAllocationChunks = 64;
constexpr std::size_t kChunkLimit = std::size_t{1} << (32 - NodeTable::kSlotBits);

}  // namespace

NodeTable::NodeTable(Arena& bytes, std::size_t expectedNodes)
    : bytes_(bytes),
      nextAllocationChunks_(std::max<std::size_t>(1, (expectedNodes + kNodesPerChunk - 1) / kNodesPerChunk)),
      names_{std::string_view()} {}

NodeTable::~NodeTable() = default;

Node& NodeTable::make(NodeKind kind, std::uint32_t name, std::string_view value) {
  if (nextSlot_ == chunkEnd_) startChunk();
  Node* node = new (nextSlot_) Node(kind, name, value);
  nextSlot_ += kSlotBytes;
  return *node;
}

void NodeTable::startChunk() {
  if (chunks_.size() == kChunkLimit) throw std::length_error("the document has too many nodes");
  if (spare_ == spareEnd_) {
    // One chunk more than asked for, as aligning the start may cost up to one.
    const std::size_t size = (nextAllocationChunks_ + 1) * kChunkBytes;
    bytes_.charge(size);
    std::unique_ptr<char, FreeAllocation> allocation(static_cast<char*>(::operator new(size)));
    pushCounted(allocations_, std::move(allocation), bytes_);
    const auto start = reinterpret_cast<std::uintptr_t>(allocations_.back().get());
    const std::uintptr_t aligned = (start + kChunkBytes - 1) & ~std::uintptr_t{kChunkBytes - 1};
    spare_ = allocations_.back().get() + (aligned - start);
    spareEnd_ = spare_ + (start + size - aligned) / kChunkBytes * kChunkBytes;
    nextAllocationChunks_ = std::min(kLargestAllocationChunks, chunks_.size() + nextAllocationChunks_);
  }
  char* chunk = spare_;
  pushCounted(chunks_, chunk, bytes_);
  spare_ += kChunkBytes;
  new (chunk) ChunkHeader{this, static_cast<std::uint32_t>((chunks_.size() - 1) << kSlotBits)};
  nextSlot_ = chunk + kSlotBytes;
  chunkEnd_ = chunk + kChunkBytes;
}

std::uint32_t NodeTable::internInMap(std::string_view name) {
  const auto found = numbers_.find(name);
  if (found != numbers_.end()) return found->second;
  if (names_.size() == kNameLimit) throw std::length_error("the document has too many names");
  // Its slot in names_ with the room that list grows by, and its entry in numbers_ with its bucket.
  bytes_.charge(2 * sizeof(std::string_view) + sizeof(std::pair<const std::string_view, std::uint32_t>) +
                2 * sizeof(void*) + kContainerEntryBytes);
  const auto number = static_cast<std::uint32_t>(names_.size());
  names_.push_back(bytes_.copy(name));
  numbers_.emplace(names_.back(), number);
  return number;
}

}  // namespace vandrel::xml
