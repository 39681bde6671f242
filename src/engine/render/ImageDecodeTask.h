#pragma once
// An image decoded beside the main thread while it gets on with other work: a page that will
// be needed soon starts decoding early, and Take() waits for what is left of it.
#include <atomic>
#include <memory>
#include <string>

#include "engine/render/SurfacePtr.h"

struct SDL_Thread;

namespace Engine {

class Resources;

class ImageDecodeTask {
 public:
  ImageDecodeTask() = default;
  ImageDecodeTask(ImageDecodeTask&& other) noexcept;
  ImageDecodeTask& operator=(ImageDecodeTask&& other) noexcept;
  ~ImageDecodeTask();

  // `resources` must outlive the task (the graphics' resources outlive every atlas).
  static ImageDecodeTask Start(const Resources* resources, std::string path);

  bool Started() const { return job_ != nullptr; }
  // Started and finished (a decode that runs only when taken never is).
  bool Finished() const;
  // The decoded pixels, or null when the image could not be read (already logged). Once only.
  SurfacePtr Take();

 private:
  struct Job {
    const Resources* resources = nullptr;
    std::string path;
    SurfacePtr pixels;
    std::atomic<bool> done{false};
  };
  static int Run(void* job);
  void Wait();

  std::unique_ptr<Job> job_;
  SDL_Thread* thread_ = nullptr;
};

// Whether this platform decodes on threads of its own (else a task decodes when taken).
bool ImageDecodeOnThreads();

}  // namespace Engine
