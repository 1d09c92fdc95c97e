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

void AllocationCounter::allocated(std::size_t bytes) {
  ++allocations_;
  liveBytes_ += static_cast<long long>(bytes);
  if (liveBytes_ > static_cast<long long>(peakBytes_)) peakBytes_ = static_cast<std::size_t>(liveBytes_);
}

void AllocationCounter::freed(std::size_t bytes) { liveBytes_ -= static_cast<long long>(bytes); }

}  // namespace vandrel

using vandrel::AllocationCounter;

void* operator new(std::size_t bytes) {
  AllocationCounter* counter = AllocationCounter::active();
  if (counter && counter->shouldFail()) {
    counter->failing();
    throw std::bad_alloc();
  }
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (!block) throw std::bad_alloc();
  if (counter) counter->allocated(malloc_usable_size(block));
  return block;
}

void* operator new[](std::size_t bytes) { return operator new(bytes); }

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  try {
    return operator new(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return operator new(bytes, std::nothrow);
}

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
