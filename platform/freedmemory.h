#pragma once
// Handing memory the program has freed back to the system.

namespace platform {

// Returns the free pages the allocator keeps to the system, so a large store dropped after a
// window closed does not stay with the process; does nothing where the allocator cannot.
void ReturnFreedMemory();
// How many times ReturnFreedMemory has run in this process, so a test sees who hands memory back
// and when.
int FreedMemoryReturns();

// Makes every thread allocate from the program's one heap instead of one new heap each: what a
// helper thread frees can then be reused by the program and returned by ReturnFreedMemory,
// where a heap of its own would keep it. Call once where the program starts, before any thread:
// heaps already made stay.
void ShareHeapsWithNewThreads();

}  // namespace platform
