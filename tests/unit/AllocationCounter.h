#pragma once
// Counts what operator new hands out on the calling thread while a counter lives, and can make one of
// those allocations fail: for tests of what allocates, how much memory something takes at its fullest,
// and what happens when memory runs out. The unit tests' operator new and delete are replaced for this
// (AllocationCounter.cpp); without a counter they only pass through to malloc and free.

#include <cstddef>

namespace vandrel {

class AllocationCounter {
 public:
  // Counts from here on, on this thread; one counter at a time.
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  std::size_t allocations() const { return allocations_; }
  // The most bytes allocated since the counter was made and not yet freed, at any one time.
  std::size_t peakBytes() const { return peakBytes_; }
  // The `n`th allocation from now on (1 is the next) that may throw throws std::bad_alloc, once; those of
  // the nothrow kind are not counted here, as their callers may go on without (std::stable_sort then
  // sorts without a buffer). 0 makes none fail.
  void failAllocation(std::size_t n) { failAt_ = n == 0 ? 0 : throwingAllocations_ + n; }
  // Whether the allocation asked to fail did.
  bool failed() const { return failed_; }

  // For operator new and delete: whether the allocation to come fails, and what was allocated or freed.
  bool fails(bool throwing);
  void allocated(std::size_t bytes);
  void freed(std::size_t bytes);
  static AllocationCounter* active();

 private:
  std::size_t allocations_ = 0;
  std::size_t throwingAllocations_ = 0;
  // Blocks freed that were made before the counter count as less, so live bytes may go below zero.
  long long liveBytes_ = 0;
  std::size_t peakBytes_ = 0;
  std::size_t failAt_ = 0;
  bool failed_ = false;
};

}  // namespace vandrel
