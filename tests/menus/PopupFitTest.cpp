// A pop-up's card on screens of every shape: inside the room above the banner, and on a short
// screen its margins give way before its buttons shrink below a thumb.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "menus/UiKit.h"
#include "screenstack/Banner.h"
#include "screenstack/DeviceMetrics.h"

namespace Testing {
namespace {

struct Fitted {
  Engine::RectF card, control, corner;
  float scale, banner;
};

// A card with a control in its middle and a round button on its top-right corner, half of it
// outside the card (where the pop-ups put their close button).
Fitted FitCard(int w, int h, float dpi, Engine::Vec2 card, bool overBanner) {
  Engine::World world{std::make_unique<Engine::VirtualClock>(1.0 / 60)};
  EXPECT_TRUE(Engine::Graphics::Of(world).Open({.headless = true, .size = {w, h}}, nullptr));
  Ovix::Utils::DeviceMetrics::SetProvider(
      std::make_unique<Ovix::Utils::DesktopDeviceMetrics>(world, dpi / 160));
  Engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Engine::Canvas>();
  auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
  Engine::EnsureRectTransform(canvas);
  Engine::RectTransform& box = UiKit::SizedBox(canvas, "Card", card);
  Engine::RectTransform& control = UiKit::SizedBox(box.GetGameObject(), "Control", {400, 120});
  control.GetGameObject().AddComponent<Engine::Button>();
  Engine::RectTransform& corner =
      UiKit::SizedBox(box.GetGameObject(), "Close", {130, 130}, {0, 0}, {1, 1});
  corner.GetGameObject().AddComponent<Engine::Button>();
  auto& fit = canvas.AddComponent<UiKit::FitCanvasScale>();
  fit.fit = {card.x + 80, card.y + 160};
  fit.keepClearOfBanner = overBanner;
  fit.card = &box;
  world.Step();
  world.Step();
  return {box.ScreenRect(), control.ScreenRect(), corner.ScreenRect(), scaler.scaleFactor,
          overBanner ? Ovix::Utils::Banner::GetBannerHeight() : 0.f};
}

TEST(PopupFit, TheCardAndWhatSticksOutStayOnScreenAndItsControlsAreAThumb) {
  struct Case {
    int w, h;
    float dpi;
    Engine::Vec2 card;
    bool overBanner;
    float minScale;  // what the margins giving way must reach
  };
  const Case cases[] = {
      {1080, 1920, 420, {900, 1100}, true, 1.0f},    // phone: as wide as the corner allows
      {720, 1280, 320, {900, 1100}, false, 0.6f},    // narrow phone: the corner button fits
      {1920, 1080, 420, {900, 760}, true, 1.05f},    // sideways: the margins give way
      {2400, 1080, 420, {900, 1100}, false, 0.80f},  // too tall for a thumb: controls grow
      {2048, 1536, 320, {900, 1100}, false, 1.05f},  // tablet, no banner below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " card " << c.card.y);
    const Fitted f = FitCard(c.w, c.h, c.dpi, c.card, c.overBanner);
    EXPECT_GE(f.scale, c.minScale);
    if (c.overBanner) {
      EXPECT_GT(f.banner, 0);
    }
    for (const Engine::RectF& r : {f.card, f.corner}) {
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.y + r.h, c.h - f.banner + 0.5f);
      EXPECT_GE(r.x, 0);
      EXPECT_LE(r.x + r.w, c.w + 0.5f);
    }
    for (const Engine::RectF& r : {f.control, f.corner})
      EXPECT_GE(std::min(r.w, r.h) * 160 / c.dpi, 48 - 0.01f);
    // Centred across, and with what sticks out, up and down in the room it has.
    EXPECT_NEAR(f.card.x + f.card.w / 2, c.w / 2.f, 1);
    EXPECT_NEAR((f.corner.y + f.card.y + f.card.h) / 2, (c.h - f.banner) / 2, 1);
  }
}

}  // namespace
}  // namespace Testing
