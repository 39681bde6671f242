// Cost of a headless software frame at 1080 x 1920 showing the two copies of a 1080 x 720
// picture through two cameras, against the floor: the same two pictures blitted by plain SDL.
#include <SDL_render.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SurfacePtr.h"

namespace {

using namespace Engine;

constexpr int kScreenW = 1080, kScreenH = 1920;
constexpr int kPictureW = 1080, kPictureH = 720;

// An opaque picture with detail in it, so nothing can be skipped as one flat colour.
SurfacePtr MakePicture(std::uint32_t variant) {
  SurfacePtr s(
      SDL_CreateRGBSurfaceWithFormat(0, kPictureW, kPictureH, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_LockSurface(s.get());
  for (int y = 0; y < kPictureH; ++y) {
    // Pitch counts bytes and may exceed width times 4, so the row offset is applied to a byte
    // pointer before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < kPictureW; ++x) {
      // Red rises with x from 0 to 254 (1079 * 255 / 1080 truncates to 254); green does the same
      // down the rows.
      const auto r = static_cast<std::uint32_t>(x * 255 / kPictureW);
      const auto g = static_cast<std::uint32_t>(y * 255 / kPictureH);
      // A checkerboard of 16-pixel squares. The variant flips its parity, so the two copies differ
      // in blue at every pixel: the top left is 40 for variant 0 and 200 for variant 1.
      const std::uint32_t b = ((x / 16 + y / 16 + variant) & 1u) ? 200u : 40u;
      row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
  }
  SDL_UnlockSurface(s.get());
  return s;
}

void BM_EngineFrameTwoPicturesTwoCameras(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  World world(std::make_unique<VirtualClock>(1.0 / 60.0));
  Graphics& graphics = Graphics::Of(world);
  GraphicsOptions options;
  options.headless = true;
  options.size = {kScreenW, kScreenH};
  if (!graphics.Open(options, nullptr)) {
    state.SkipWithError("headless graphics did not open");
    return;
  }
  // The game's layout: both copies on the same world region, each seen by its own camera in
  // one half of the screen, 100 pixels a unit.
  for (int copy = 0; copy < 2; ++copy) {
    SurfacePtr pixels = MakePicture(static_cast<std::uint32_t>(copy));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = graphics.CreateTexture(pixels.get());
    sprite->rect = {0, 0, kPictureW, kPictureH};
    GameObject& picture = world.CreateObject("Picture");
    // Layers 8 and 9 pair with the masks 1 << 8 and 1 << 9 below. The pictures overlap in the
    // world, so these bits are what keeps each camera to its own copy; change both together.
    picture.SetLayer(8 + copy);
    picture.AddComponent<SpriteRenderer>().sprite = sprite;

    GameObject& eye = world.CreateObject("PictureCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.viewportRect = {0, copy == 0 ? 0.5f : 0.f, 1, 0.5f};
    // Half of 9.6 units: a viewport 960 pixels high at 100 pixels a unit. The 720-pixel picture
    // fills 7.2 of them, leaving bands above and below.
    camera.orthographicSize = 4.8f;
    camera.cullingMask = 1u << (8 + copy);
  }
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations());
  Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_EngineFrameTwoPicturesTwoCameras)->Unit(benchmark::kMillisecond);

void BM_PlainSdlTwoPictures(benchmark::State& state) {
  SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888));
  // Draws straight into the target's pixels, so the surface must outlive the renderer; the
  // explicit destroy at the end comes before the SurfacePtr frees it.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  if (!renderer) {
    state.SkipWithError("software renderer did not open");
    return;
  }
  SDL_Texture* pictures[2];
  for (int copy = 0; copy < 2; ++copy) {
    SurfacePtr pixels = MakePicture(static_cast<std::uint32_t>(copy));
    pictures[copy] = SDL_CreateTextureFromSurface(renderer, pixels.get());
    // Every source alpha is 255, so blending yields the same colours as a plain copy.
    SDL_SetTextureBlendMode(pictures[copy], SDL_BLENDMODE_BLEND);
  }
  // Centres each picture in its 960-pixel half: top is (960 - 720) / 2 = 120, giving y = 120 and y
  // = 1080, to match the engine's layout.
  const int top = (kScreenH / 2 - kPictureH) / 2;
  const SDL_Rect places[2] = {{0, top, kPictureW, kPictureH},
                              {0, kScreenH / 2 + top, kPictureW, kPictureH}};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int copy = 0; copy < 2; ++copy)
      SDL_RenderCopy(renderer, pictures[copy], nullptr, &places[copy]);
    // SDL may queue render commands; flushing runs them inside this iteration, so the blits are
    // part of the time measured.
    SDL_RenderFlush(renderer);
  }
  state.SetItemsProcessed(state.iterations());
  // Textures go first: destroying the renderer also frees the textures it still owns, and these
  // pointers would then be stale.
  for (SDL_Texture* t : pictures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
}
BENCHMARK(BM_PlainSdlTwoPictures)->Unit(benchmark::kMillisecond);

}  // namespace
