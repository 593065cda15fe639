#include "FreedMemory.h"

// Any C library header names the library; without one, __GLIBC__ is not yet defined below and the
// hand-back would silently compile to nothing.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
