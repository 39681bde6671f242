// A frame drawn only where it differs from the one before must look exactly like the same frame
// drawn whole, headless and in a window the software renderer draws: a world stepped through
// moves, turns, zooms, fades, switches and overlays, each frame compared pixel by pixel with the
// same frame drawn again whole.
#include <SDL_hints.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PaintRecord.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

using Testing::Rgba;

// Draws what the test tells it to, on top of the cameras.
class ScriptedOverlay final : public OverlayRenderable {
 public:
  void DrawOverlay(Painter& painter) override {
    if (draw) draw(painter);
  }
  int OverlaySortingOrder() const override { return 0; }
  std::function<void(Painter&)> draw;
};

// A picture with detail in it, so a shift or a resampling error shows.
SurfacePtr Pattern(int w, int h, int seed) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_LockSurface(s.get());
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const Uint32 r = static_cast<Uint32>((x * 7 + seed * 40) & 255);
      const Uint32 g = static_cast<Uint32>((y * 5) & 255);
      const Uint32 b = ((x / 4 + y / 4 + seed) & 1) ? 230u : 20u;
      const Uint32 a = seed == 2 && (x + y) % 3 == 0 ? 128u : 255u;  // seed 2: see-through bits
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  SDL_UnlockSurface(s.get());
  return s;
}

// Where the frame is drawn: the headless surface, or a window's own surface (SDL's dummy
// video driver stands in for a display).
enum class Target { Headless, Window };

struct Scene {
  explicit Scene(Target target = Target::Headless, bool keepScreenUnderPopUps = false)
      : world(std::make_unique<VirtualClock>(1.0 / 60.0)), graphics(Graphics::Of(world)) {
    GraphicsOptions options;
    options.headless = target == Target::Headless;
    options.keepScreenUnderPopUps = keepScreenUnderPopUps;
    options.softwareRenderer = true;
    options.size = {320, 240};
    if (target == Target::Window) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    EXPECT_TRUE(graphics.Open(options, nullptr));
    EXPECT_TRUE(graphics.KeepsFrame());

    GameObject& back = world.CreateObject("Background");
    Camera& backCamera = back.AddComponent<Camera>();
    backCamera.depth = -1;
    backCamera.backgroundColor = {0.9f, 0.85f, 0.7f, 1};
    backCamera.cullingMask = 0;

    GameObject& eye = world.CreateObject("PictureCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<Camera>();
    camera->viewportRect = {0.1f, 0.1f, 0.8f, 0.6f};
    camera->orthographicSize = 0.72f;
    camera->clearFlags = CameraClear::Nothing;

    // A stage picture: large, opaque and in another pixel layout than the frame's, so our own
    // scaler draws it in tiles, and what moves over it redraws it in part.
    SurfacePtr big = Pattern(300, 260, 3);
    stage = &Add(SurfacePtr(SDL_ConvertSurfaceFormat(big.get(), SDL_PIXELFORMAT_ABGR8888, 0)),
                 {0.4f, -0.1f, 0});
    stage->sortingOrder = -1;
    picture = &Add(Pattern(200, 120, 0), {0, 0, 0});
    mover = &Add(Pattern(30, 20, 1), {-0.8f, 0.3f, 0});
    spinner = &Add(Pattern(24, 24, 2), {0.5f, -0.2f, 0});
    spinner->sortingOrder = 2;
    // Too small to get a scaled copy: drawn resampled every time, as thin slices of a panel are.
    tiny = &Add(Pattern(9, 7, 2), {-0.55f, 0.3f, 0});
    tiny->GetTransform().SetLocalScale({1.7f, 1.3f, 1});
    tiny->sortingOrder = 3;
    // A see-through plain panel stretched under what moves: drawn in part where that moves.
    SurfacePtr plain(SDL_CreateRGBSurfaceWithFormat(0, 6, 5, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(plain.get(), nullptr, SDL_MapRGBA(plain->format, 40, 180, 90, 150));
    panel = &Add(std::move(plain), {-0.62f, 0.27f, 0});
    panel->GetTransform().SetLocalScale({11.3f, 7.1f, 1});
    graphics.AddOverlay(&overlay);
  }
  SpriteRenderer& Add(SurfacePtr pixels, Vec3 at) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = graphics.CreateTexture(pixels.get());
    sprite->rect = {0, 0, pixels->w, pixels->h};
    GameObject& o = world.CreateObject("Sprite");
    o.GetTransform().SetPosition(at);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = std::move(sprite);
    return r;
  }
  ~Scene() { graphics.RemoveOverlay(&overlay); }
  World world;
  Graphics& graphics;
  Camera* camera = nullptr;
  SpriteRenderer *stage = nullptr, *picture = nullptr, *mover = nullptr, *spinner = nullptr,
                 *tiny = nullptr, *panel = nullptr;
  ScriptedOverlay overlay;
};

// What changes at frame f, applied to both worlds alike.
void Script(Scene& s, int f) {
  const float t = static_cast<float>(f);
  // Moves by fractions of a pixel, then rests.
  if (f < 40) s.mover->GetTransform().SetPosition({-0.8f + t * 0.013f, 0.3f, 0});
  s.spinner->GetTransform().SetLocalRotation(f < 60 ? t * 7.f : 0.f);
  // Zoom in on the picture, hold, then drag it about.
  if (f >= 20 && f < 35) s.camera->orthographicSize = 0.72f - (t - 20) * 0.02f;
  if (f >= 50 && f < 70) s.camera->GetTransform().SetPosition({(t - 50) * 0.011f, 0.02f, -10});
  if (f == 45) s.mover->color = {1, 1, 1, 0.5f};
  if (f == 80) s.spinner->GetGameObject().SetActive(false);
  if (f == 90) s.spinner->GetGameObject().SetActive(true);
  s.overlay.draw = [f](Painter& p) {
    // A pop-up's dimmed screen from frame 55 on: what changes under it (the drag, the spinner
    // going and coming back) must show through it, what changes over it is drawn over it.
    if (f >= 55) {
      p.FillRect({0, 0, 320, 240}, {0, 0, 0.1f, 0.45f});
      const float pulse = static_cast<float>(f % 9);
      p.FillRect({150 - pulse, 90 - pulse, 30 + 2 * pulse, 24 + 2 * pulse}, {1, 1, 0.8f, 0.8f});
    }
    p.FillRect({10, 10, 60, 20}, {0.2f, 0.4f, 0.9f, 1});
    if (f % 30 < 15) p.FillRect({100.5f + f % 7, 200, 40, 12}, {1, 0, 0, 0.6f});
    p.PushClip({250, 150, 40, 40});
    const float x = 240 + static_cast<float>(f % 50);
    const PaintVertex tri[3] = {{{x, 150}, {0, 1, 0, 1}, {}},
                                {{x + 30, 190}, {0, 0.5f, 0, 1}, {}},
                                {{x - 20, 185}, {0, 1, 0.5f, 0.7f}, {}}};
    p.DrawTriangles(nullptr, tri);
    p.PopClip();
    // Same place, another colour now and then: only the vertices tell.
    const Color shade = f % 20 < 10 ? Color{1, 0.8f, 0, 1} : Color{0.3f, 0, 1, 1};
    const PaintVertex still[3] = {
        {{20, 60}, shade, {}}, {{60, 60}, shade, {}}, {{40, 90}, shade, {}}};
    p.DrawTriangles(nullptr, still);
  };
}

// Where the frame is drawn, and whether the screen under the pop-up is kept as one picture.
struct RetainedCase {
  Target target;
  bool keepScreenUnderPopUps;
};

class RetainedFrameOnTargetTest : public ::testing::TestWithParam<RetainedCase> {};

TEST_P(RetainedFrameOnTargetTest, DrawingOnlyWhatChangedLooksExactlyLikeDrawingEverything) {
  Scene scene(GetParam().target, GetParam().keepScreenUnderPopUps);
  int differing = 0, frames = 0, presented = 0;
  for (int f = 0; f < 100; ++f) {
    Script(scene, f);
    const std::int64_t before = scene.graphics.PresentedFrames();
    scene.world.Step();  // drawn where it changed
    presented += static_cast<int>(scene.graphics.PresentedFrames() - before);
    SurfacePtr retained = scene.graphics.ReadFrame();
    scene.graphics.retainFrame = false;
    scene.graphics.RenderFrame();  // the same frame drawn whole
    scene.graphics.retainFrame = true;
    SurfacePtr whole = scene.graphics.ReadFrame();
    ASSERT_TRUE(retained && whole);
    ++frames;
    for (int y = 0; y < whole->h; ++y)
      for (int x = 0; x < whole->w; ++x)
        if (Testing::PixelOf(retained.get(), x, y) != Testing::PixelOf(whole.get(), x, y)) {
          if (differing++ < 5)
            ADD_FAILURE() << "frame " << f << " pixel " << x << "," << y << ": "
                          << Testing::PixelOf(retained.get(), x, y) << " instead of "
                          << Testing::PixelOf(whole.get(), x, y);
        }
  }
  EXPECT_EQ(frames, 100);
  EXPECT_EQ(differing, 0);
  // Something changes in every frame of the script (the overlay's triangle moves).
  if (GetParam().target == Target::Window) {
    EXPECT_EQ(presented, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RetainedFrameOnTargetTest,
    ::testing::Values(RetainedCase{Target::Headless, false}, RetainedCase{Target::Window, false},
                      RetainedCase{Target::Headless, true}, RetainedCase{Target::Window, true}),
    [](const ::testing::TestParamInfo<RetainedCase>& c) {
      return std::string(c.param.target == Target::Headless ? "Headless" : "Window") +
             (c.param.keepScreenUnderPopUps ? "KeepingTheScreenUnderPopUps" : "");
    });

TEST(RetainedFrameTest, DamageCoversWhatWasAddedRemovedOrChangedAndNothingElse) {
  auto fill = [](RectI at, float red) {
    PaintCommand c;
    c.kind = PaintCommand::Kind::Fill;
    c.dst = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w),
             static_cast<float>(at.h)};
    c.color = {red, 0, 0, 1};
    c.bounds = at;
    return c;
  };
  PaintRecord before{
      {400, 400},
      {fill({0, 0, 10, 10}, 1), fill({100, 100, 10, 10}, 1), fill({200, 200, 10, 10}, 1)}};
  EXPECT_TRUE(DamageBetween(before, before).empty());
  PaintRecord changed = before;
  changed.commands[1] = fill({100, 100, 10, 10}, 0.5f);
  EXPECT_EQ(DamageBetween(before, changed), (std::vector<RectI>{{100, 100, 10, 10}}));
  PaintRecord inserted = before;
  inserted.commands.insert(inserted.commands.begin() + 1, fill({300, 0, 20, 20}, 1));
  EXPECT_EQ(DamageBetween(before, inserted), (std::vector<RectI>{{300, 0, 20, 20}}));
  PaintRecord removed = before;
  removed.commands.pop_back();
  EXPECT_EQ(DamageBetween(before, removed), (std::vector<RectI>{{200, 200, 10, 10}}));
  // Two overlapping commands drawn the other way round: where they overlap changes.
  PaintRecord a{{400, 400}, {fill({0, 0, 20, 20}, 1), fill({10, 10, 20, 20}, 0.5f)}};
  PaintRecord swapped{{400, 400}, {a.commands[1], a.commands[0]}};
  const std::vector<RectI> damage = DamageBetween(a, swapped);
  ASSERT_FALSE(damage.empty());
  const RectI overlap{10, 10, 10, 10};
  EXPECT_TRUE(std::any_of(damage.begin(), damage.end(),
                          [&](const RectI& d) { return IntersectRect(d, overlap) == overlap; }));
}

}  // namespace
}  // namespace Engine
