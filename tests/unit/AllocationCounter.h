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
  // The `n`th allocation from now on (1 is the next) throws std::bad_alloc, once; 0 makes none fail.
  void failAllocation(std::size_t n) { failAt_ = n == 0 ? 0 : allocations_ + n; }
  // Whether the allocation asked to fail did.
  bool failed() const { return failed_; }

  // For operator new and delete.
  void allocated(std::size_t bytes);
  void freed(std::size_t bytes);
  bool shouldFail() const { return failAt_ != 0 && allocations_ + 1 == failAt_; }
  void failing() {
    failAt_ = 0;
    failed_ = true;
  }
  static AllocationCounter* active();

 private:
  std::size_t allocations_ = 0;
  // Blocks freed that were made before the counter count as less, so live bytes may go below zero.
  long long liveBytes_ = 0;
  std::size_t peakBytes_ = 0;
  std::size_t failAt_ = 0;
  bool failed_ = false;
};

}  // namespace vandrel
