#pragma once

namespace platform {

// Hands the heap memory that was freed back to the system. The C library keeps freed blocks for later
// allocations, in one pool per thread that ever allocated (the loader's, the software renderer's), so a
// process that builds and drops whole scenes keeps the peak of every load unless it is told to give it
// back. Does nothing where the C library cannot.
void ReturnFreedMemory();

} // namespace platform
