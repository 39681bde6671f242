// A pop-up's card on screens of every shape: inside the room above the banner, and on a short
// screen its margins give way before its buttons shrink below a thumb.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "menus/ScreenUiKit.h"
#include "screenstack/Banner.h"
#include "screenstack/DeviceMetrics.h"

namespace Testing {
namespace {

struct Fitted {
  Engine::RectF card;
  float scale, banner;
};

Fitted FitCard(int w, int h, float dpi, Engine::Vec2 card, bool overBanner) {
  Engine::World world{std::make_unique<Engine::VirtualClock>(1.0 / 60)};
  EXPECT_TRUE(Engine::Graphics::Of(world).Open({.headless = true, .size = {w, h}}, nullptr));
  Ovix::Utils::DeviceMetrics::SetProvider(
      std::make_unique<Ovix::Utils::DesktopDeviceMetrics>(world, dpi / 160));
  Engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Engine::Canvas>();
  auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
  Engine::EnsureRectTransform(canvas);
  Engine::RectTransform& box = ScreenUiKit::Box(canvas, "Card", card);
  auto& fit = canvas.AddComponent<ScreenUiKit::FitCanvasScale>();
  fit.fit = {card.x + 80, card.y + 160};
  fit.tightFit = {card.x + 24, card.y + 48};
  fit.keepClearOfBanner = overBanner;
  fit.card = &box;
  world.Step();
  world.Step();
  return {box.ScreenRect(), scaler.scaleFactor,
          overBanner ? Ovix::Utils::Banner::GetBannerHeight() : 0.f};
}

TEST(PopupFit, TheCardStaysAboveTheBannerAndItsButtonsAThumbWhereRoomAllows) {
  struct Case {
    int w, h;
    float dpi;
    Engine::Vec2 card;
    bool overBanner;
    float minScale;  // what the margins giving way must reach
  };
  const Case cases[] = {
      {1080, 1920, 420, {900, 1100}, true, 1.05f},   // phone: plenty of room
      {1920, 1080, 420, {900, 760}, true, 1.05f},    // sideways: the margins give way
      {1920, 1080, 420, {900, 1100}, true, 0.80f},   // too tall for a thumb: as large as fits
      {2048, 1536, 320, {900, 1100}, false, 1.05f},  // tablet, no banner below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " card " << c.card.y);
    const Fitted f = FitCard(c.w, c.h, c.dpi, c.card, c.overBanner);
    EXPECT_GE(f.scale, c.minScale);
    if (c.overBanner) {
      EXPECT_GT(f.banner, 0);
    }
    EXPECT_GE(f.card.y, 0);
    EXPECT_LE(f.card.y + f.card.h, c.h - f.banner + 0.5f);
    EXPECT_GE(f.card.x, 0);
    EXPECT_LE(f.card.x + f.card.w, c.w);
    // Centred in the room it has.
    EXPECT_NEAR(f.card.y + f.card.h / 2, (c.h - f.banner) / 2, 1);
  }
}

}  // namespace
}  // namespace Testing
