#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "round/RoundLayout.h"

using QuarvFindDifference::Gameplay::RoundLayout;
using Arrangement = QuarvFindDifference::Gameplay::RoundLayout::Arrangement;
using Engine::RectF;

namespace Testing {
namespace {

// Pictures of 1080 x 720 texels shown as 10.8 x 7.2 world units, as the stages are.
RoundLayout::Inputs On(float w, float h, float dpi, float bannerDp = 50, int wanted = 7) {
  RoundLayout::Inputs in;
  in.screen = {w, h};
  in.density = dpi / 160;
  in.pictureTexels = {1080, 720};
  in.bannerHeight = bannerDp * in.density;
  in.wantedCount = wanted;
  return in;
}

float Share(const RoundLayout& l, Engine::Vec2 screen) {
  return 2 * l.pictures[0].w * l.pictures[0].h / (screen.x * screen.y);
}

// The share of [0, length) that none of the spans covers.
float Uncovered(std::vector<std::pair<float, float>> spans, float length) {
  std::sort(spans.begin(), spans.end());
  float covered = 0, end = 0;
  for (auto [a, b] : spans) {
    a = std::max(a, end), b = std::min(b, length);
    if (b > a) covered += b - a, end = b;
  }
  return 1 - covered / length;
}

bool Inside(const RectF& inner, const RectF& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
         inner.Right() <= outer.Right() + 0.5f && inner.Bottom() <= outer.Bottom() + 0.5f;
}

bool Overlap(const RectF& a, const RectF& b) {
  const RectF i = a.Intersect(b);
  return i.w > 0.5f && i.h > 0.5f;
}

std::vector<RectF> Controls(const RoundLayout& l) {
  std::vector<RectF> all = {l.hud.home, l.hud.setting, l.hud.hint};
  all.insert(all.end(), l.wanted.begin(), l.wanted.end());
  return all;
}

struct Shape {
  float w, h, dpi, bannerDp;  // the banner the game picks on that screen
  Arrangement arrangement;
  bool sideBySide;
  float minShare;  // of the whole display, both copies
};

// Phones and tablets either way up, a desktop window and the default headless window. Two whole
// 3:2 copies fill at most 56 % of a 4:3 screen and 59 % of a 16:9 one; the figures are what the
// shape allows with the banner and a thumb-sized HUD.
const Shape kShapes[] = {
    {1080, 1920, 420, 50, Arrangement::Bars, false, 0.74f},          // phone
    {1080, 2400, 420, 90, Arrangement::Bars, false, 0.59f},          // tall phone
    {1536, 2048, 320, 90, Arrangement::Bars, false, 0.49f},          // tablet upright
    {2048, 1536, 320, 50, Arrangement::SideColumns, false, 0.455f},  // tablet lying
    {1920, 1080, 160, 90, Arrangement::Bars, true, 0.56f},           // desktop window
    {720, 1280, 320, 50, Arrangement::Bars, false, 0.62f},           // small phone
    {2400, 1080, 420, 50, Arrangement::OneBar, true, 0.65f},         // phone held sideways
    {1920, 1080, 420, 50, Arrangement::OneBar, true, 0.55f},         // 16:9 phone sideways
    {540, 960, 160, 50, Arrangement::Bars, false, 0.70f},            // the default window
};

TEST(RoundLayout, EveryShapeUsesItsScreenWithThumbSizedControlsAllOnScreen) {
  for (const Shape& c : kShapes)
    for (const bool leftHanded : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.dpi << " dpi"
                                      << (leftHanded ? ", left-handed" : ""));
      RoundLayout::Inputs in = On(c.w, c.h, c.dpi, c.bannerDp);
      in.leftHanded = leftHanded;
      const RoundLayout l = RoundLayout::Compute(in);
      EXPECT_EQ(l.arrangement, c.arrangement);
      EXPECT_EQ(l.sideBySide, c.sideBySide);
      EXPECT_GE(Share(l, in.screen), c.minShare);
      if (c.w / c.h > 2) {
        EXPECT_GE(Share(l, in.screen), 0.6f);
      }

      // Every part lies in the room above the banner, and nothing covers another.
      const RectF room{0, 0, c.w, c.h - in.bannerHeight};
      std::vector<RectF> parts = {l.topBar, l.bottomBar, l.hud.level, l.hud.timer};
      for (const RectF& r : Controls(l)) parts.push_back(r);
      for (const RectF& p : l.pictures) {
        EXPECT_NEAR(p.w / p.h, 1.5f, 0.01f);
        parts.push_back(p);
        for (const RectF& bar : {l.topBar, l.bottomBar}) EXPECT_FALSE(Overlap(p, bar));
      }
      for (const RectF& r : parts) EXPECT_TRUE(Inside(r, room)) << r.x << "," << r.y;
      EXPECT_FALSE(Overlap(l.pictures[0], l.pictures[1]));
      EXPECT_EQ(Overlap(l.topBar, l.bottomBar), c.arrangement == Arrangement::OneBar);

      // The HUD's parts on its panel, the wanted boxes on theirs, each of them apart.
      for (const RectF& r : {l.hud.home, l.hud.level, l.hud.timer, l.hud.setting, l.hud.hint})
        EXPECT_TRUE(Inside(r, l.topBar));
      ASSERT_EQ(l.wanted.size(), 7u);
      for (const RectF& r : l.wanted) EXPECT_TRUE(Inside(r, l.bottomBar));
      const std::vector<RectF> controls = Controls(l);
      std::vector<RectF> apart = controls;
      apart.push_back(l.hud.level);
      apart.push_back(l.hud.timer);
      for (std::size_t i = 0; i < apart.size(); ++i)
        for (std::size_t j = i + 1; j < apart.size(); ++j)
          EXPECT_FALSE(Overlap(apart[i], apart[j])) << i << " and " << j;

      // Every control is a thumb.
      for (const RectF& r : controls)
        EXPECT_GE(std::min(r.w, r.h) / in.density, RoundLayout::kThumbDp - 0.5f);

      // No band across the screen is left bare: the banner, panels and pictures cover it.
      std::vector<std::pair<float, float>> rows = {{room.Bottom(), c.h}}, columns;
      for (const RectF& r : {l.topBar, l.bottomBar, l.pictures[0], l.pictures[1]}) {
        rows.emplace_back(r.y, r.Bottom());
        columns.emplace_back(r.x, r.Right());
      }
      EXPECT_LE(Uncovered(rows, c.h), 0.10f);
      EXPECT_LE(Uncovered(columns, c.w), 0.10f);

      // The thumb's buttons are on the hand's side.
      const float hint = l.hud.hint.Center().x;
      EXPECT_EQ(hint < c.w / 2, leftHanded);
      EXPECT_EQ(l.hud.setting.Center().x < c.w / 2, leftHanded);
    }
}

TEST(RoundLayout, LeftHandedMirrorsTheHudAndKeepsThePictures) {
  for (const Shape& c : kShapes) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    RoundLayout::Inputs in = On(c.w, c.h, c.dpi, c.bannerDp);
    const RoundLayout right = RoundLayout::Compute(in);
    in.leftHanded = true;
    const RoundLayout left = RoundLayout::Compute(in);
    EXPECT_EQ(left.arrangement, right.arrangement);
    EXPECT_EQ(left.pictures[0].w, right.pictures[0].w);
    const auto mirrored = [&](const RectF& a, const RectF& b) {
      EXPECT_NEAR(a.Center().x, c.w - b.Center().x, 1.5f);
      EXPECT_NEAR(a.y, b.y, 0.5f);
    };
    mirrored(left.hud.hint, right.hud.hint);
    mirrored(left.hud.home, right.hud.home);
    mirrored(left.hud.setting, right.hud.setting);
  }
}

TEST(RoundLayout, ArrangementFollowsWhatTheHudMustHold) {
  // A sideways phone holds the whole HUD and a short wanted list in one bar; a list too long
  // for it moves the HUD and the list to columns beside the copies.
  EXPECT_EQ(RoundLayout::Compute(On(2400, 1080, 420, 50, 7)).arrangement, Arrangement::OneBar);
  const RoundLayout many = RoundLayout::Compute(On(2400, 1080, 420, 50, 12));
  EXPECT_NE(many.arrangement, Arrangement::OneBar);
  ASSERT_EQ(many.wanted.size(), 12u);
  for (const RectF& r : many.wanted) EXPECT_TRUE(Inside(r, many.bottomBar));
  // A portrait phone keeps its bars whatever the list.
  for (int wanted : {0, 5, 7})
    EXPECT_EQ(RoundLayout::Compute(On(1080, 1920, 420, 50, wanted)).arrangement, Arrangement::Bars);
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
  // A phone 1080 wide shows them edge to edge.
  EXPECT_EQ(RoundLayout::Compute(On(1080, 1920, 420)).pictures[0].w, 1080);
}

TEST(RoundLayout, HudNeverShrinksBelowAThumbOnDenseScreens) {
  // A 720-wide phone at 640 dpi: the HUD grows past the width's share rather than shrink.
  // Seven thumbs do not fit its width in one row: the wanted list wraps instead of leaving it.
  const RoundLayout dense = RoundLayout::Compute(On(720, 1280, 640, 50, 7));
  EXPECT_NEAR(dense.uiScale, 48 * 4.f / RoundLayout::kSmallestTarget, 1e-4f);
  const RoundLayout plain = RoundLayout::Compute(On(720, 1280, 160));
  EXPECT_NEAR(plain.uiScale, 720.f / 1080, 1e-4f);
  EXPECT_GT(dense.hud.hint.h, plain.hud.hint.h);
  ASSERT_EQ(dense.wanted.size(), 7u);
  EXPECT_GT(dense.wanted.back().y, dense.wanted.front().y);
  for (const RectF& r : dense.wanted) {
    EXPECT_GE(std::min(r.w, r.h) / 4, RoundLayout::kThumbDp - 0.5f);
    EXPECT_TRUE(Inside(r, dense.bottomBar));
    EXPECT_TRUE(Inside(r, {0, 0, 720, 1280}));
  }
}

}  // namespace
}  // namespace Testing
