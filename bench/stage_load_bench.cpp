// Loading one real stage (picture data, both copies decoded, the second patched, uploaded,
// laid out with its differences and drawn once) against decoding and uploading its two page
// images alone, in the same run.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "content/ContentEnvironment.h"
#include "content/StageData.h"
#include "content/StageResLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "round/PictureStageTemplates.h"
#include "round/StagePictureSetup.h"

namespace {

using namespace Engine;
using QuarvFindDifference::Common::StagePictureSetup;
using QuarvFindDifference::Common::StageResLoader;

constexpr const char* kPicture = "meadow_001";  // the first stage of the main story

struct HeadlessWorld {
  HeadlessWorld()
      : resources(Resources::ForPackage(Resources::DefaultPackage())),
        world(std::make_unique<VirtualClock>(1.0 / 60.0)),
        content(std::filesystem::temp_directory_path(), &resources) {
    Log::SetConsoleEnabled(false);
    content.MakeCurrent();
    GraphicsOptions options;
    options.headless = true;
    options.size = {1080, 1920};
    open = Graphics::Of(world).Open(options, &resources);
  }
  ~HeadlessWorld() {
    ContentEnvironment::ClearCurrent();
    Log::SetConsoleEnabled(true);
  }
  Resources resources;
  World world;
  ContentEnvironment content;
  bool open = false;
};

// In the game the UI atlas is already up when a stage loads (the boot and home screens draw
// with it, and the screen's own widgets hold it); it is kept up here too.
SpritePtr UiArtUp(HeadlessWorld& h) {
  SpriteAtlas* ui = Graphics::Of(h.world).LoadAtlas("UI/UiAtlas");
  return ui ? ui->GetSprite("FoundRing") : nullptr;
}

// One stage loaded, laid out, drawn once (so both textures are really uploaded) and released.
bool LoadOnce(HeadlessWorld& h) {
  StageData stage(1, 1);
  stage.picture_name = kPicture;
  GameObject& root = h.world.CreateObject("Stage");
  auto& setup = root.AddComponent<StagePictureSetup>();
  for (int copy = 0; copy < 2; ++copy) {
    GameObject& picture = root.CreateChild(copy == 0 ? "Picture1" : "Picture2");
    setup.pictureRenderers[copy] = &picture.AddComponent<SpriteRenderer>();
    setup.pictureHitboxes[copy] = &picture;
  }
  setup.hiddenObjectTemplate = [](GameObject& o) {
    QuarvFindDifference::Common::BuildHiddenObject(o, 0);
  };
  auto data = StageResLoader::LoadStagePictureData(stage);
  if (!data || !setup.Setup(data)) return false;
  h.world.Step();
  h.world.Destroy(&root);
  h.world.Step();  // released: the next round decodes its pages again
  return true;
}

// The floor: the stage's two page images decoded and uploaded by plain SDL.
bool DecodeOnce(HeadlessWorld& h) {
  const auto folder = h.resources.Root() / "StageImages";
  SDL_Renderer* renderer = Graphics::Of(h.world).NativeRenderer();
  for (const char* suffix : {"_a.png", "_b.png"}) {
    std::string name = "AtlasStory_1_";
    name += kPicture;
    name += suffix;
    const std::string file = (folder / name).string();
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    benchmark::DoNotOptimize(texture);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
  }
  return true;
}

void BM_LoadStage(benchmark::State& state) {
  HeadlessWorld h;
  if (!h.open) return state.SkipWithError("headless graphics did not open");
  SpritePtr uiArt = UiArtUp(h);
  for (auto _ : state)
    if (!LoadOnce(h)) return state.SkipWithError("the stage did not load");
}
BENCHMARK(BM_LoadStage)->Unit(benchmark::kMillisecond);

void BM_DecodeTheTwoPageImagesAlone(benchmark::State& state) {
  HeadlessWorld h;
  if (!h.open) return state.SkipWithError("headless graphics did not open");
  for (auto _ : state)
    if (!DecodeOnce(h)) return state.SkipWithError("a page image is missing");
}
BENCHMARK(BM_DecodeTheTwoPageImagesAlone)->Unit(benchmark::kMillisecond);

// The two in turn in one loop, so a busy machine slows both alike; `ratio` is load / floor.
void BM_StageLoadAgainstDecodingAlone(benchmark::State& state) {
  HeadlessWorld h;
  if (!h.open) return state.SkipWithError("headless graphics did not open");
  SpritePtr uiArt = UiArtUp(h);
  using Clock = std::chrono::steady_clock;
  double load = 0, decode = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (!LoadOnce(h)) return state.SkipWithError("the stage did not load");
    const auto t1 = Clock::now();
    if (!DecodeOnce(h)) return state.SkipWithError("a page image is missing");
    load += std::chrono::duration<double, std::milli>(t1 - t0).count();
    decode += std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["load_ms"] = load / n;
  state.counters["decode_ms"] = decode / n;
  state.counters["ratio"] = decode > 0 ? load / decode : 0;
}
BENCHMARK(BM_StageLoadAgainstDecodingAlone)->Unit(benchmark::kMillisecond);

}  // namespace
