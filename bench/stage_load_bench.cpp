// Loading one real stage (picture data, both copies decoded, the second patched, uploaded,
// laid out with its differences and drawn once) against decoding and uploading its two page
// images alone, in the same run.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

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

void BM_LoadStage(benchmark::State& state) {
  HeadlessWorld h;
  if (!h.open) return state.SkipWithError("headless graphics did not open");
  StageData stage(1, 1);
  stage.picture_name = kPicture;
  // In the game the UI atlas is already up (the screen's own widgets hold it); keep it so.
  SpritePtr uiArt;
  if (SpriteAtlas* ui = Graphics::Of(h.world).LoadAtlas("UI/UiAtlas"))
    uiArt = ui->GetSprite("FoundRing");
  for (auto _ : state) {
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
    if (!data || !setup.Setup(data)) return state.SkipWithError("the stage did not load");
    h.world.Step();  // drawn, so both textures are really uploaded
    h.world.Destroy(&root);
    h.world.Step();  // released: the next round decodes its pages again
  }
}
BENCHMARK(BM_LoadStage)->Unit(benchmark::kMillisecond);

void BM_DecodeTheTwoPageImagesAlone(benchmark::State& state) {
  HeadlessWorld h;
  if (!h.open) return state.SkipWithError("headless graphics did not open");
  const auto folder = h.resources.Root() / "StageImages";
  const std::string a = (folder / (std::string("AtlasStory_1_") + kPicture + "_a.png")).string();
  const std::string b = (folder / (std::string("AtlasStory_1_") + kPicture + "_b.png")).string();
  SDL_Renderer* renderer = Graphics::Of(h.world).NativeRenderer();
  for (auto _ : state) {
    for (const std::string& file : {a, b}) {
      SDL_Surface* surface = IMG_Load(file.c_str());
      if (!surface) return state.SkipWithError("a page image is missing");
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
      benchmark::DoNotOptimize(texture);
      SDL_DestroyTexture(texture);
      SDL_FreeSurface(surface);
    }
  }
}
BENCHMARK(BM_DecodeTheTwoPageImagesAlone)->Unit(benchmark::kMillisecond);

}  // namespace
