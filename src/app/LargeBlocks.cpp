#include "LargeBlocks.h"

#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mrkuz {

namespace {

bool boundSetByThePlayer() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return std::getenv("MALLOC_MMAP_THRESHOLD_") != nullptr ||
           (tunables != nullptr && std::strstr(tunables, "mmap_threshold") != nullptr);
}

} // namespace

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    // Setting the bound at all is what holds it where it is.
    if (!boundSetByThePlayer())
        ::mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

} // namespace mrkuz
