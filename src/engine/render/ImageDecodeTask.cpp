#include "engine/render/ImageDecodeTask.h"

#include <SDL_thread.h>

#include <utility>

namespace Engine {

ImageDecodeTask::ImageDecodeTask(ImageDecodeTask&& other) noexcept
    : job_(std::move(other.job_)), thread_(std::exchange(other.thread_, nullptr)) {}

ImageDecodeTask& ImageDecodeTask::operator=(ImageDecodeTask&& other) noexcept {
  if (this != &other) {
    Wait();
    job_ = std::move(other.job_);
    thread_ = std::exchange(other.thread_, nullptr);
  }
  return *this;
}

ImageDecodeTask::~ImageDecodeTask() {
  Wait();
}

// An SDL thread rather than a standard one: SDL frees what it keeps per thread (the text of
// the last error, set when a page cannot be decoded) only for threads of its own.
ImageDecodeTask ImageDecodeTask::Start(const Resources* resources, std::string path) {
  ImageDecodeTask task;
  task.job_ = std::make_unique<Job>();
  task.job_->resources = resources;
  task.job_->path = std::move(path);
  if (ImageDecodeOnThreads()) task.thread_ = SDL_CreateThread(Run, "decode", task.job_.get());
  return task;  // without a thread the page decodes when taken
}

int ImageDecodeTask::Run(void* data) {
  auto* job = static_cast<Job*>(data);
  job->pixels = DecodeImageAsIs(job->resources, job->path);
  job->done.store(true, std::memory_order_release);
  return 0;
}

void ImageDecodeTask::Wait() {
  if (thread_) SDL_WaitThread(thread_, nullptr);
  thread_ = nullptr;
}

bool ImageDecodeTask::Finished() const {
  return job_ && thread_ && job_->done.load(std::memory_order_acquire);
}

SurfacePtr ImageDecodeTask::Take() {
  if (!job_) return nullptr;
  const bool threaded = thread_ != nullptr;
  Wait();
  SurfacePtr pixels =
      threaded ? std::move(job_->pixels) : DecodeImageAsIs(job_->resources, job_->path);
  job_.reset();
  return pixels;
}

}  // namespace Engine
