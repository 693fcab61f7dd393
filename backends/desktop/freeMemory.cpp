#include "backends/desktop/freeMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sb {

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
  // A fixed threshold: glibc would otherwise raise it after the first large free, and keep
  // pictures of every later size in its heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 512 * 1024);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace sb
