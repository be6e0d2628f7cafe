#include "engine/platform/HeapTuning.h"

#include <cstdlib>  // defines __GLIBC__ with glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void GiveLargeBlocksBackWhenFreed() {
#if defined(__GLIBC__)
    // Setting it at all stops it from moving. Below this, mapping each block
    // would cost more than the holes it saves.
    constexpr int kMappedFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

void GiveFreeHeapBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
