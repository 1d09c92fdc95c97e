#include "AllocationCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace vandrel {

namespace {

thread_local AllocationCounter* counting = nullptr;

}  // namespace

AllocationCounter::AllocationCounter() {
  if (counting) std::abort();  // one at a time
  counting = this;
}

AllocationCounter::~AllocationCounter() { counting = nullptr; }

AllocationCounter* AllocationCounter::active() { return counting; }

bool AllocationCounter::fails(bool throwing) {
  if (!throwing || ++throwingAllocations_ != failAt_) return false;
  failAt_ = 0;
  failed_ = true;
  return true;
}

void AllocationCounter::allocated(std::size_t bytes) {
  ++allocations_;
  liveBytes_ += static_cast<long long>(bytes);
  if (liveBytes_ > static_cast<long long>(peakBytes_)) peakBytes_ = static_cast<std::size_t>(liveBytes_);
}

void AllocationCounter::freed(std::size_t bytes) { liveBytes_ -= static_cast<long long>(bytes); }

}  // namespace vandrel

using vandrel::AllocationCounter;

namespace {

void* allocate(std::size_t bytes, bool throwing) {
  AllocationCounter* counter = AllocationCounter::active();
  if (counter && counter->fails(throwing)) throw std::bad_alloc();
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block && counter) counter->allocated(malloc_usable_size(block));
  if (!block && throwing) throw std::bad_alloc();
  return block;
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate(bytes, true); }
void* operator new[](std::size_t bytes) { return allocate(bytes, true); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes, false); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes, false); }

void operator delete(void* block) noexcept {
  if (!block) return;
  if (AllocationCounter* counter = AllocationCounter::active()) counter->freed(malloc_usable_size(block));
  std::free(block);
}

void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }
