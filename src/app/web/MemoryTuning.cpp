#include "app/MemoryTuning.h"

namespace App {

// The page's heap only grows; there is nothing to give back.
void TuneMemory() {}

}  // namespace App
