#include "engine/render/ImageDecodeTask.h"

namespace Engine {

// Decoding is pure work on memory and a file, safe beside the main thread.
bool ImageDecodeOnThreads() {
  return true;
}

}  // namespace Engine
