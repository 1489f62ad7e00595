#include "platform/freedmemory.h"

#include <atomic>
#include <cstdlib>  // names the C library, so that __GLIBC__ is known below

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {
std::atomic<int> gReturns{0};
}  // namespace

int FreedMemoryReturns() { return gReturns.load(); }

void ReturnFreedMemory() {
  ++gReturns;
#if defined(__GLIBC__)
  // glibc keeps freed pages inside its heaps for later allocations; trimming releases every
  // whole free page, not only those at a heap's end.
  malloc_trim(0);
#endif
}

void ShareHeapsWithNewThreads() {
#if defined(__GLIBC__)
  // One heap for all: the program's threads are the main one and a few short-lived helpers.
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace platform
