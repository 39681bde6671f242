#include <gtest/gtest.h>

#include <algorithm>

#include "round/RoundLayout.h"

using QuarvFindDifference::Gameplay::RoundLayout;

namespace Testing {
namespace {

// Pictures of 1080 x 720 texels shown as 10.8 x 7.2 world units, as the stages are.
RoundLayout::Inputs On(float w, float h, float dpi, float bannerDp = 50) {
  RoundLayout::Inputs in;
  in.screen = {w, h};
  in.density = dpi / 160;
  in.pictureTexels = {1080, 720};
  in.bannerHeight = bannerDp * in.density;
  return in;
}

float Share(const RoundLayout& l, Engine::Vec2 screen) {
  return 2 * l.pictures[0].w * l.pictures[0].h / (screen.x * screen.y);
}

TEST(RoundLayout, EveryShapeGetsLargePicturesThumbSizedTargetsAndReadableBars) {
  struct Case {
    float w, h, dpi;
    bool sideBySide;
    float minShare;  // of the whole display, both copies
    bool oneTexelPerPixel;
  };
  const Case cases[] = {
      {1080, 1920, 420, false, 0.74f, true},   // phone
      {1080, 2400, 420, false, 0.59f, true},   // tall phone
      {1536, 2048, 320, false, 0.58f, false},  // tablet upright
      {2048, 1536, 320, true, 0.42f, false},   // tablet lying
      {1920, 1080, 420, true, 0.38f, false},   // phone in landscape
      {720, 1280, 320, false, 0.60f, false},   // small phone
      {1920, 1080, 160, true, 0.48f, false},   // desktop window
      {540, 960, 160, false, 0.70f, false},    // the default headless window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.dpi << " dpi");
    const RoundLayout::Inputs in = On(c.w, c.h, c.dpi);
    const RoundLayout l = RoundLayout::Compute(in);
    EXPECT_EQ(l.sideBySide, c.sideBySide);
    EXPECT_GE(Share(l, in.screen), c.minShare);
    EXPECT_EQ(l.pictures[0].w == 1080 && l.pictures[0].h == 720, c.oneTexelPerPixel);

    // Whole, undistorted, apart, between the bars and clear of the banner.
    const float roomBottom = c.h - in.bannerHeight;
    for (const Engine::RectF& p : l.pictures) {
      EXPECT_NEAR(p.w / p.h, 1.5f, 0.01f);
      EXPECT_GE(p.x, 0);
      EXPECT_LE(p.x + p.w, c.w);
      EXPECT_GE(p.y, l.topBar.y + l.topBar.h);
      EXPECT_LE(p.y + p.h, l.bottomBar.y);
    }
    EXPECT_FALSE(l.pictures[0].Contains(l.pictures[1].Center()));
    EXPECT_GE(l.topBar.y, 0);
    EXPECT_LE(l.bottomBar.y + l.bottomBar.h, roomBottom);

    // The smallest target is a thumb, and no bar is stretched beyond its readable width.
    EXPECT_GE(RoundLayout::kSmallestTarget * l.uiScale / in.density, RoundLayout::kThumbDp - 1e-3f);
    for (const Engine::RectF& bar : {l.topBar, l.bottomBar}) {
      EXPECT_LE(bar.w / l.uiScale, RoundLayout::kMaxBarWidth + 0.5f);
      // Clear of the edges: the hint's badge sticks out of its button.
      EXPECT_GE(bar.x, RoundLayout::kMargin * l.uiScale - 1);
      EXPECT_LE(bar.x + bar.w, c.w - RoundLayout::kMargin * l.uiScale + 1);
    }

    // The other arrangement would not have given larger pictures.
    const float other =
        l.sideBySide ? (roomBottom - l.topBar.h - l.bottomBar.h) / 2 * 1.5f : (c.w - 1) / 2;
    EXPECT_GE(l.pictures[0].w, std::min(other, c.w) * 0.97f);
  }
}

TEST(RoundLayout, SnapsToOneTexelPerPixelOnlyWhenClose) {
  // Without the texel size the fitted size stands.
  RoundLayout::Inputs in = On(1080, 1920, 420);
  in.pictureTexels = {0, 0};
  EXPECT_LT(RoundLayout::Compute(in).pictures[0].w, 1080);
  // A picture far larger than the fitted size is scaled, not shown in part.
  in.pictureTexels = {2160, 1440};
  in.pictureUnits = {10.8f, 7.2f};
  EXPECT_LT(RoundLayout::Compute(in).pictures[0].w, 1080);
  // Just smaller than the fit: the copies shrink to it.
  in = On(1150, 2000, 160);
  EXPECT_EQ(RoundLayout::Compute(in).pictures[0].w, 1080);
}

TEST(RoundLayout, HudNeverShrinksBelowAThumbOnDenseScreens) {
  // A 720-wide phone at 640 dpi: the HUD grows past the width's share rather than shrink.
  const RoundLayout dense = RoundLayout::Compute(On(720, 1280, 640));
  EXPECT_NEAR(dense.uiScale, 48 * 4.f / RoundLayout::kSmallestTarget, 1e-4f);
  const RoundLayout plain = RoundLayout::Compute(On(720, 1280, 160));
  EXPECT_NEAR(plain.uiScale, 720.f / 1080, 1e-4f);
  EXPECT_GT(dense.topBar.h, plain.topBar.h);
  EXPECT_LE(dense.bottomBar.y + dense.bottomBar.h, 1280 - 50 * 4);
}

}  // namespace
}  // namespace Testing
