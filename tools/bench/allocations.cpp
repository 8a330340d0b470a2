/*
 * Replaces the global operators new and delete with malloc and free, counting each new on the
 * thread that calls it.
 */
#include "tools/bench/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local uint64_t allocations = 0;
}

uint64_t bench::CountAllocations() {
  return allocations;
}

// The forms for arrays and without exceptions come here too.
void* operator new(std::size_t size) {
  ++allocations;
  // malloc may give null for zero bytes, where new must not.
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
