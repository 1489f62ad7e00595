#pragma once
// Handing memory the program has freed back to the system.

namespace platform {

// Returns the free pages the allocator keeps to the system, so a large store dropped after a
// window closed does not stay with the process; does nothing where the allocator cannot.
void ReturnFreedMemory();

}  // namespace platform
