#include "engine/render/ImageDecodeTask.h"

namespace Engine {

ImageDecodeTask ImageDecodeTask::Start(const Resources* resources, std::string path) {
  ImageDecodeTask task;
  task.pixels_ = std::async(ImageDecodeLaunch(), [resources, path = std::move(path)] {
    return DecodeImageAsIs(resources, path);
  });
  return task;
}

SurfacePtr ImageDecodeTask::Take() {
  return pixels_.valid() ? pixels_.get() : nullptr;
}

}  // namespace Engine
