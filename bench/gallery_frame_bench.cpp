// A whole frame of the engine gallery, headless at 1080 x 1920: the two 1080 x 720 pictures
// through two cameras plus the full widget panel (texts, sliced images, buttons, slider, input
// fields). Compare with BM_PlainSdlTwoPictures, the floor of blitting the two pictures alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/gallery/EngineGallery.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Resources.h"

namespace {

using namespace Engine;

void BM_GalleryFrameTwoPicturesAndFullUi(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  const Resources resources = Resources::ForPackage(Resources::DefaultPackage());
  World world(std::make_unique<VirtualClock>(1.0 / 60.0));
  GraphicsOptions options;
  options.headless = true;
  options.size = {1080, 1920};
  if (!Graphics::Of(world).Open(options, &resources)) {
    state.SkipWithError("headless graphics did not open");
    return;
  }
  Input::Of(world).SetPolling(false);
  world.RegisterScene(App::Gallery::kSceneName, App::Gallery::Build);
  world.LoadScene(App::Gallery::kSceneName);
  for (int i = 0; i < 30; ++i) world.Step();  // load, lay out, warm the caches
  for (auto _ : state) world.Step();
  Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_GalleryFrameTwoPicturesAndFullUi)->Unit(benchmark::kMillisecond);

}  // namespace
