#include "store/xml/XmlArena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vandrel::xml {

namespace {

constexpr std::size_t kSmallestBlock = 4096;
// Blocks after the first grow geometrically up to this size, so that little of the last one lies unused.
constexpr std::size_t kLargestGrowth = std::size_t{4} << 20;

}  // namespace

Arena::Arena(std::size_t expectedBytes, std::size_t expectedNodes)
    : nextBlockSize_(std::max(kSmallestBlock, expectedBytes)), nodes_(*this, expectedNodes) {}

void* Arena::allocate(std::size_t bytes, std::size_t alignment) {
  // Alignments are powers of two.
  auto aligned = [&](char* p) {
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    return p + (((address + alignment - 1) & ~(alignment - 1)) - address);
  };
  char* at = next_ ? aligned(next_) : nullptr;
  if (!at || at > end_ || static_cast<std::size_t>(end_ - at) < bytes) {
    const std::size_t size = std::max(nextBlockSize_, bytes + alignment);
    charge(size);
    std::unique_ptr<char, FreeBlock> block(static_cast<char*>(::operator new(size)));
    pushCounted(blocks_, std::move(block), *this);
    next_ = blocks_.back().get();
    end_ = next_ + size;
    reserved_ += size;
    nextBlockSize_ = std::min(kLargestGrowth, reserved_);
    at = aligned(next_);
  }
  next_ = at + bytes;
  return at;
}

std::string_view Arena::copy(std::string_view text) {
  if (text.empty()) return {};
  char* bytes = static_cast<char*>(allocate(text.size(), 1));
  std::memcpy(bytes, text.data(), text.size());
  return {bytes, text.size()};
}

void Arena::charge(std::size_t bytes) {
  if (bytes > limit_ - std::min(limit_, held_)) throw MemoryLimitExceeded();
  held_ += bytes;
}

}  // namespace vandrel::xml
