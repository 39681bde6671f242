#include "app/MemoryTuning.h"

#include <malloc.h>

namespace App {

// Textures, decoded pages and text images are large and short-lived. By default the C library
// raises its threshold for mapping blocks of their own each time one is freed, so later ones come
// from the main heap, whose freed middle is never given back: a session then holds a third more
// memory than it uses. A fixed threshold gives every large block back when it goes.
void TuneMemory() {
#ifdef M_MMAP_THRESHOLD
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

}  // namespace App
