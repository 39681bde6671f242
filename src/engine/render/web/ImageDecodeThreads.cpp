#include "engine/render/ImageDecodeTask.h"

namespace Engine {

// The page's worker pool is shared with audio and the platform services, and a thread started
// from the main thread may wait for the main thread to yield: pages decode when taken.
bool ImageDecodeOnThreads() {
  return false;
}

}  // namespace Engine
