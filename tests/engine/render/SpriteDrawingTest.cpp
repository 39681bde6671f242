// Sprites drawn through cameras onto the headless frame: where they land, in what order, seen
// by which camera.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

using Testing::kBlack, Testing::kRed, Testing::kGreen, Testing::kBlue;
using Testing::Rgba;

// 200 x 100 screen; a camera at the origin of size 0.5 shows 2 x 1 units, 100 pixels a unit.
class SpriteDrawingTest : public Testing::RenderTest {
 protected:
  Camera& AddCamera(const std::string& name, Vec3 at = {0, 0, -10}, float size = 0.5f) {
    GameObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    Camera& camera = o.AddComponent<Camera>();
    camera.orthographicSize = size;
    camera.backgroundColor = {0, 0, 0, 1};
    return camera;
  }
  SpritePtr Solid(int w, int h, Rgba c, Vec2 pivot = {0.5f, 0.5f}) {
    auto surface = Testing::SolidSurface(w, h, c);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = graphics.CreateTexture(surface.get());
    sprite->rect = {0, 0, w, h};
    sprite->pivot = pivot;
    return sprite;
  }
  SpriteRenderer& AddSprite(SpritePtr sprite, Vec3 at, int order = 0, int layer = 0) {
    GameObject& o = world.CreateObject("Sprite");
    o.SetLayer(layer);
    o.GetTransform().SetPosition(at);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.sortingOrder = order;
    return r;
  }
  // Every pixel of `inside` has colour `c` and the pixels just around it do not.
  void ExpectRect(RectI inside, Rgba c, const std::string& label) {
    const int l = inside.x, t = inside.y, r = inside.x + inside.w - 1, b = inside.y + inside.h - 1;
    for (auto [x, y] : {std::pair{l, t}, {r, t}, {l, b}, {r, b}, {(l + r) / 2, (t + b) / 2}})
      EXPECT_EQ(Pixel(x, y), c) << label << " inside at " << x << "," << y;
    for (auto [x, y] : {std::pair{l - 1, t}, {r + 1, b}, {l, t - 1}, {r, b + 1}}) {
      if (x < 0 || y < 0 || x >= 200 || y >= 100) continue;
      EXPECT_NE(Pixel(x, y), c) << label << " outside at " << x << "," << y;
    }
  }
};

TEST_F(SpriteDrawingTest, SpriteLandsWhereItsTransformAndPivotPutIt) {
  struct Case {
    std::string label;
    Vec3 position;
    Vec2 pivot;
    Vec3 scale;
    RectI expected;  // screen pixels
  };
  const Case cases[] = {
      {"centred at the origin", {0, 0, 0}, {0.5f, 0.5f}, {1, 1, 1}, {90, 40, 20, 20}},
      {"to the right and up", {0.5f, 0.25f, 0}, {0.5f, 0.5f}, {1, 1, 1}, {140, 15, 20, 20}},
      {"bottom-left pivot", {0, 0, 0}, {0, 0}, {1, 1, 1}, {100, 30, 20, 20}},
      {"top-right pivot", {0, 0, 0}, {1, 1}, {1, 1, 1}, {80, 50, 20, 20}},
      {"scaled", {-0.5f, 0, 0}, {0.5f, 0.5f}, {2, 0.5f, 1}, {30, 45, 40, 10}},
  };
  AddCamera("Main");
  for (const Case& c : cases) {
    SpriteRenderer& r = AddSprite(Solid(20, 20, kRed, c.pivot), c.position);
    r.GetTransform().SetLocalScale(c.scale);
    Steps(1);
    ExpectRect(c.expected, kRed, c.label);
    r.GetGameObject().SetActive(false);
  }
}

TEST_F(SpriteDrawingTest, TintMultipliesTheSpriteColour) {
  AddCamera("Main");
  SpriteRenderer& r = AddSprite(Solid(20, 20, {255, 255, 255, 255}), {0, 0, 0});
  r.color = {1, 0, 0, 1};
  Steps(1);
  EXPECT_EQ(Pixel(100, 50), kRed);
  r.color = {0, 0, 1, 0.5f};
  Steps(1);
  const Rgba half = Pixel(100, 50);
  EXPECT_EQ(half.r, 0);
  EXPECT_NEAR(half.b, 128, 2);
}

TEST_F(SpriteDrawingTest, FlipMirrorsThePictureAboutThePivot) {
  // Left half red, right half blue; pivot at the left edge.
  auto surface = Testing::SolidSurface(20, 10, kRed);
  Testing::FillSurface(surface.get(), {10, 0, 10, 10}, kBlue);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = graphics.CreateTexture(surface.get());
  sprite->rect = {0, 0, 20, 10};
  sprite->pivot = {0, 0.5f};
  AddCamera("Main");
  SpriteRenderer& r = AddSprite(sprite, {0, 0, 0});
  Steps(1);
  EXPECT_EQ(Pixel(102, 50), kRed);
  EXPECT_EQ(Pixel(117, 50), kBlue);
  EXPECT_EQ(Pixel(95, 50), kBlack);
  r.flipX = true;  // now extends to the left of the pivot, blue nearest to it... mirrored
  Steps(1);
  EXPECT_EQ(Pixel(97, 50), kRed);
  EXPECT_EQ(Pixel(83, 50), kBlue);
  EXPECT_EQ(Pixel(105, 50), kBlack);
}

TEST_F(SpriteDrawingTest, RotationTurnsCounterClockwiseInTheWorld) {
  // A tall bar with its pivot at the bottom, rotated 90 degrees, points to the left.
  AddCamera("Main");
  SpriteRenderer& r = AddSprite(Solid(4, 30, kGreen, {0.5f, 0}), {0, 0, 0});
  r.GetTransform().SetLocalRotation(90);
  Steps(1);
  EXPECT_EQ(Pixel(85, 50), kGreen);
  EXPECT_EQ(Pixel(115, 50), kBlack);
  EXPECT_EQ(Pixel(100, 35), kBlack);
  const RectF bounds = r.Bounds();
  EXPECT_NEAR(bounds.x, -0.30f, 1e-4f);
  EXPECT_NEAR(bounds.Right(), 0.0f, 1e-4f);
  EXPECT_NEAR(bounds.y, -0.02f, 1e-4f);
  EXPECT_NEAR(bounds.h, 0.04f, 1e-4f);
}

TEST_F(SpriteDrawingTest, HigherSortingOrderDrawsOnTopAndTiesKeepRegistrationOrder) {
  AddCamera("Main");
  AddSprite(Solid(20, 20, kRed), {0, 0, 0}, 5);
  AddSprite(Solid(20, 20, kGreen), {0, 0, 0}, 1);  // registered later but below
  AddSprite(Solid(10, 10, kBlue), {0.5f, 0, 0}, 0);
  AddSprite(Solid(10, 10, kGreen), {0.5f, 0, 0}, 0);  // same order: the later one wins
  Steps(1);
  EXPECT_EQ(Pixel(100, 50), kRed);
  EXPECT_EQ(Pixel(150, 50), kGreen);
}

TEST_F(SpriteDrawingTest, TwoCamerasShowTheSameWorldInTheirOwnRectangles) {
  // Left half: a camera showing x 0..1; right half: one zoomed in on x = 1.
  Camera& left = AddCamera("Left", {0.5f, 0, -10}, 0.5f);
  left.viewportRect = {0, 0, 0.5f, 1};
  left.backgroundColor = {0, 0, 1, 1};
  Camera& right = AddCamera("Right", {1, 0, -10}, 0.25f);
  right.viewportRect = {0.5f, 0, 0.5f, 1};
  right.backgroundColor = {0, 1, 0, 1};
  AddSprite(Solid(20, 20, kRed), {1, 0, 0});
  Steps(1);
  // Left camera: 100 x 100 pixels showing 1 x 1 unit; the sprite at x = 1 sits on its right
  // edge, half of it cut off by the viewport.
  EXPECT_EQ(Pixel(5, 5), kBlue);
  EXPECT_EQ(Pixel(95, 50), kRed);
  EXPECT_EQ(Pixel(99, 50), kRed);
  // Right camera: 100 x 100 showing 0.5 x 0.5 units at 200 px a unit: a 40 px square centred.
  EXPECT_EQ(Pixel(105, 5), kGreen);
  EXPECT_EQ(Pixel(100, 50), kGreen);  // the left camera's half of the sprite stops at 100
  EXPECT_EQ(Pixel(131, 31), kRed);
  EXPECT_EQ(Pixel(168, 68), kRed);
  EXPECT_EQ(Pixel(129, 50), kGreen);
  EXPECT_EQ(Pixel(171, 50), kGreen);
}

TEST_F(SpriteDrawingTest, CamerasDrawByDepthAndSeeOnlyTheirLayers) {
  Camera& front = AddCamera("Front");
  front.depth = 1;
  front.clearFlags = CameraClear::Nothing;
  front.cullingMask = 1u << 3;
  Camera& back = AddCamera("Back");  // added later, drawn first by depth
  back.depth = -1;
  back.cullingMask = 1u << 0;
  AddSprite(Solid(20, 20, kRed), {0, 0, 0}, 100, 0);
  AddSprite(Solid(10, 10, kGreen), {0, 0, 0}, -100, 3);
  Steps(1);
  // The green sprite is below in sorting order but its camera draws later, without clearing.
  EXPECT_EQ(Pixel(100, 50), kGreen);
  EXPECT_EQ(Pixel(92, 50), kRed);
  ASSERT_EQ(graphics.Cameras().size(), 2u);
  EXPECT_EQ(graphics.Cameras()[0], &back);
  EXPECT_EQ(graphics.FindCamera("Front"), &front);
  EXPECT_EQ(graphics.FindCamera("Nobody"), nullptr);
}

TEST_F(SpriteDrawingTest, SwitchedOffSpritesAndCamerasDrawNothing) {
  Camera& camera = AddCamera("Main");
  camera.backgroundColor = {0, 0, 1, 1};
  SpriteRenderer& r = AddSprite(Solid(20, 20, kRed), {0, 0, 0});
  Steps(1);
  EXPECT_EQ(Pixel(100, 50), kRed);
  r.SetEnabled(false);
  Steps(1);
  EXPECT_EQ(Pixel(100, 50), kBlue);
  camera.GetGameObject().SetActive(false);
  Steps(1);
  EXPECT_EQ(Pixel(100, 50), kBlack);  // the screen's clear colour
  EXPECT_TRUE(graphics.Cameras().empty());
}

// Switches another object off from inside its own drawing, as a game hook might.
class SwitchOffWhileDrawing : public Component, public WorldRenderable {
 public:
  GameObject* target = nullptr;
  int draws = 0;
  void DrawWorld(Painter&, const Camera&) override {
    ++draws;
    if (target) target->SetActive(false);
  }
  int RenderLayer() const override { return 0; }

 protected:
  void OnEnable() override { Graphics::Of(GetWorld()).AddRenderable(this); }
  void OnDisable() override { Graphics::Of(GetWorld()).RemoveRenderable(this); }
};

TEST_F(SpriteDrawingTest, RenderablesSwitchedOffDuringTheFrameAreNotDrawnAfterwards) {
  AddCamera("First");
  AddCamera("Second").clearFlags = CameraClear::Nothing;
  SpriteRenderer& later = AddSprite(Solid(20, 20, kRed), {0, 0, 0}, 10);
  auto& hook = world.CreateObject("Hook").AddComponent<SwitchOffWhileDrawing>();
  hook.target = &later.GetGameObject();
  Steps(1);
  EXPECT_EQ(hook.draws, 2);           // once per camera
  EXPECT_EQ(Pixel(100, 50), kBlack);  // the sprite was switched off before its turn
  hook.target = nullptr;
  later.GetGameObject().SetActive(true);
  Steps(1);
  EXPECT_EQ(Pixel(100, 50), kRed);
}

}  // namespace
}  // namespace Engine
