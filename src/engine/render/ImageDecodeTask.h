#pragma once
// An image decoded beside the main thread while it gets on with other work: a page that will
// be needed soon starts decoding early, and Take() waits for what is left of it.
#include <future>
#include <string>

#include "engine/render/SurfacePtr.h"

namespace Engine {

class Resources;

class ImageDecodeTask {
 public:
  ImageDecodeTask() = default;
  // `resources` must outlive the task (the graphics' resources outlive every atlas).
  static ImageDecodeTask Start(const Resources* resources, std::string path);

  bool Started() const { return pixels_.valid(); }
  // The decoded pixels, or null when the image could not be read (already logged). Once only.
  SurfacePtr Take();

 private:
  std::future<SurfacePtr> pixels_;
};

// How a task is run on this platform.
std::launch ImageDecodeLaunch();

}  // namespace Engine
