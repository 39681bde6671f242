#include "engine/render/ImageDecodeTask.h"

namespace Engine {

// A thread of its own: decoding is pure work on memory and a file, safe beside the main thread.
std::launch ImageDecodeLaunch() {
  return std::launch::async;
}

}  // namespace Engine
