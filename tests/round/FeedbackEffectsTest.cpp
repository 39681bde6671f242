/*
 * Checks the short-lived effects of a round: the floating time text, the hint hand, the star
 * particles and the ring around a found difference. The moving ones are built into a test world
 * and stepped by seconds, with checks placed just before and just after each moment something
 * should change. A Ref tells whether an object that removes itself is gone, since a plain
 * reference would then dangle. The ring is checked without a world, as pure geometry: RingRect
 * fits the area, RingPath gives the points and Stroke turns them into triangles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RoundTestWorld.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "round/DragGuide.h"
#include "round/FloatAndFadeText.h"
#include "round/FoundRing.h"
#include "round/ParticleDespawnOnFinish.h"
#include "round/RoundTemplates.h"
#include "round/StarTrail.h"

using namespace Engine;

namespace {

// The plus depends on the value before rounding and the minus on the result: 0.5 rounds to 0 and
// shows "+0s", while -0.4 also rounds to 0 but shows "0s" with no sign at all. Halves go to the
// even neighbour, so 1.5 and 2.5 both give 2.
TEST(RoundFloatAndFadeText, RoundsHalvesToEvenAndSignsGains) {
  struct Case {
    float time;
    const char* text;
  };
  for (const Case c : {Case{60, "+60s"}, Case{-30, "-30s"}, Case{-12.4f, "-12s"}, Case{0.5f, "+0s"},
                       Case{1.5f, "+2s"}, Case{2.5f, "+2s"}, Case{-2.5f, "-2s"}, Case{-0.4f, "0s"},
                       Case{0, "+0s"}, Case{29.6f, "+30s"}}) {
    EXPECT_EQ(FloatAndFadeText::FormatTime(c.time), c.text) << c.time;
  }
}

TEST(RoundFloatAndFadeText, ShowsTheChangeInItsColourAndGoesAfterOneSecond) {
  RoundTestWorld t;
  GameObject& text = t.world.Instantiate(BuildFloatingTimeText);
  Ref<GameObject> ref(text);
  auto* floating = text.GetComponent<FloatAndFadeText>();
  ASSERT_NE(floating, nullptr);
  floating->AddTime(-12.4f);
  ASSERT_TRUE(floating->m_Text);
  EXPECT_EQ(floating->m_Text->GetText(), "-12s");
  EXPECT_EQ(floating->m_Text->color, floating->negativeColor);
  // The two checks stand at 0.95 and 1.05 seconds, so they hold the removal to a narrow window
  // around one second.
  t.Seconds(0.95);
  EXPECT_TRUE(ref);
  t.Seconds(0.1);
  EXPECT_FALSE(ref);

  // A second text is built for the gain because the first has removed itself by now, and its
  // components with it.
  GameObject& gain = t.world.Instantiate(BuildFloatingTimeText);
  gain.GetComponent<FloatAndFadeText>()->AddTime(60);
  EXPECT_EQ(gain.GetComponent<FloatAndFadeText>()->m_Text->color,
            gain.GetComponent<FloatAndFadeText>()->positiveColor);
}

class RoundHintHand : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp makes the framework skip the test body, so the tests may use both
  // pointers without checking them.
  void SetUp() override {
    guide = t.world.Instantiate([](GameObject& o) { BuildHintHand(o); }).GetComponent<DragGuide>();
    ASSERT_NE(guide, nullptr);
    hand = guide->handGuide.Get();
    ASSERT_NE(hand, nullptr);
  }
  Vec3 HandAt() const { return hand->GetTransform().Position(); }
  // The hand's move runs under one fixed tween id, so asking for that id tells whether the hand is
  // gliding now or merely resting at either end.
  bool Moving() {
    return TweenManager::Of(t.world).IsTweening(std::int64_t{DragGuide::DRAG_GUIDE_TWEEN_ID});
  }

  RoundTestWorld t;
  DragGuide* guide = nullptr;
  GameObject* hand = nullptr;
};

// One cycle on the clock: at 0.45 s the hand still rests at the start, at 1.30 s it is on its way,
// at 2.45 s it has arrived and waits, and at 2.60 s it is back at the start. The sums passed to
// Seconds are steps from one of these points to the next.
TEST_F(RoundHintHand, MovesFromBeginToEndOverAndOver) {
  EXPECT_FALSE(hand->ActiveSelf());
  guide->ShowDragGuide({0, 0, 0}, {3, 0, 0}, false);
  EXPECT_TRUE(guide->showingHandGuide);
  EXPECT_TRUE(hand->ActiveSelf());
  t.Seconds(0.45);
  EXPECT_EQ(HandAt(), (Vec3{0, 0, 0}));  // rests half a second first
  t.Seconds(0.1 + 0.75);
  EXPECT_TRUE(Moving());
  EXPECT_GT(HandAt().x, 0.5f);
  EXPECT_LT(HandAt().x, 2.5f);
  t.Seconds(0.75 + 0.4);
  EXPECT_NEAR(HandAt().x, 3, 1e-4);  // arrived, waiting
  t.Seconds(0.15);
  EXPECT_EQ(HandAt(), (Vec3{0, 0, 0}));  // and starts over
}

TEST_F(RoundHintHand, ASecondGuideRestartsAtItsStartAndCutsTheOldMove) {
  guide->ShowDragGuide({0, 0, 0}, {3, 0, 0}, false);
  t.Seconds(1.0);
  ASSERT_TRUE(Moving());
  // Start and end are the same point, so the new guide itself cannot shift the hand and any drift
  // would have to come from the old move.
  guide->ShowDragGuide({-2, 1, 0}, {-2, 1, 0}, false);
  EXPECT_EQ(HandAt(), (Vec3{-2, 1, 0}));
  EXPECT_FALSE(Moving());
  t.Seconds(0.3);
  EXPECT_EQ(HandAt(), (Vec3{-2, 1, 0}));  // the old move no longer pulls it
  // By now the second guide's own rest is over and its move runs from the point to itself, which
  // must not disturb the position either.
  t.Seconds(1.0);
  EXPECT_NEAR(HandAt().x, -2, 1e-4);
}

TEST_F(RoundHintHand, HideStopsTheGuideAndHidingWithoutOneOnlyHides) {
  guide->HideDragGuide();
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_FALSE(guide->showingHandGuide);

  guide->ShowDragGuide({0, 0, 0}, {3, 0, 0}, false);
  t.Seconds(1.0);
  guide->HideDragGuide();
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_FALSE(Moving());
  // The repeating routine has to end along with the tween; if it ran on, it would move the hand
  // again on its next cycle.
  EXPECT_EQ(guide->RunningCoroutines(), 0u);
}

TEST(RoundStarEffects, TrailStopsEmittingButKeepsItsSparkles) {
  RoundTestWorld t;
  auto* trail =
      t.world.Instantiate([](GameObject& o) { BuildStarTrail(o); }).GetComponent<StarTrail>();
  ASSERT_NE(trail, nullptr);
  ASSERT_NE(trail->Particles(), nullptr);
  t.Seconds(0.3);
  ASSERT_TRUE(trail->Particles()->IsPlaying());
  const int out = trail->Particles()->ParticleCount();
  EXPECT_GT(out, 5);
  // Stopping ends the emission and hides the head at once, but the sparkles already out live on
  // until their own time is up, here within 0.7 seconds.
  trail->Stop();
  EXPECT_FALSE(trail->Particles()->IsPlaying());
  EXPECT_FALSE(trail->head->ActiveSelf());
  t.Frames(1);
  EXPECT_GT(trail->Particles()->ParticleCount(), 0);
  t.Seconds(0.7);
  EXPECT_EQ(trail->Particles()->ParticleCount(), 0);
}

TEST(RoundStarEffects, BurstPlaysAndRemovesItselfAfterItsDuration) {
  RoundTestWorld t;
  Ref<GameObject> burst(t.world.Instantiate([](GameObject& o) { BuildStarBurst(o); }));
  auto* despawn = burst->GetComponent<ParticleDespawnOnFinish>();
  ASSERT_NE(despawn, nullptr);
  t.Frames(2);
  EXPECT_GT(despawn->m_ParticleSystem->ParticleCount(), 10);
  // The burst is still there after two frames and 0.9 seconds and gone 0.15 seconds later, so its
  // removal falls at about one second.
  t.Seconds(0.9);
  EXPECT_TRUE(burst);
  t.Seconds(0.15);
  EXPECT_FALSE(burst);
}

TEST(RoundStarEffects, DespawnWithoutParticlesGoesAtOnce) {
  RoundTestWorld t;
  Ref<GameObject> lone(
      t.world.Instantiate([](GameObject& o) { o.AddComponent<ParticleDespawnOnFinish>(); }));
  t.Frames(1);
  EXPECT_FALSE(lone);
}

}  // namespace

namespace {

using QuarvFindDifference::Common::FoundRing;

TEST(RoundFoundRing, RingsTheTapAreaRoundInsideThePicture) {
  // Spans -5.4 to 5.4 across and -3.6 to 3.6 up. World y points up here, so Bottom(), the larger
  // y, is the picture's upper edge.
  const Engine::RectF picture{-5.4f, -3.6f, 10.8f, 7.2f};
  struct Case {
    const char* name;
    Engine::RectF area;
  };
  // The last three areas reach outside the picture: the right one ends at 4.9 + 1.2 = 6.1, past
  // 5.4. Their rings have to be moved or made smaller to pass the edge checks.
  const Case cases[] = {
      {"square in the middle", {-0.5f, -0.5f, 1, 1}},
      {"tall", {1, -1.5f, 1, 3}},
      {"over the right edge", {4.9f, 0, 1.2f, 2.4f}},
      {"over the bottom left corner", {-5.8f, -4, 1.5f, 1.5f}},
      {"larger than the picture", {-6, -4, 12, 8}},
  };
  const float stroke = 0.1f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Engine::RectF ring = FoundRing::RingRect(c.area, picture, stroke);
    const std::vector<Engine::Vec2> path = FoundRing::RingPath(ring, 1);
    ASSERT_GT(path.size(), 8u);
    EXPECT_EQ(path.front(), path.back()) << "closed when full";
    // The stroke's outer edge stays inside the picture.
    for (const Engine::Vec2& p : path) {
      // Path points lie on the middle of the stroke, so half its width, 0.05, is added on each
      // side.
      EXPECT_GE(p.x - stroke / 2, picture.x - 1e-4f);
      EXPECT_LE(p.x + stroke / 2, picture.Right() + 1e-4f);
      EXPECT_GE(p.y - stroke / 2, picture.y - 1e-4f);
      EXPECT_LE(p.y + stroke / 2, picture.Bottom() + 1e-4f);
    }
    // Round, not stretched: the ends of the smaller side are half circles.
    const float r = std::min(ring.w, ring.h) / 2;
    // The centre of one corner's arc. A ring 1 wide and 3 tall has r = 0.5, which puts this point
    // on the vertical middle line, 0.5 below the ring's upper end. Points beyond it in both
    // directions belong to the arc and must lie r away; the small margin leaves out those where
    // the arc meets a straight side.
    const Engine::Vec2 corner{ring.Right() - r, ring.Bottom() - r};
    for (const Engine::Vec2& p : path) {
      if (p.x > corner.x + 1e-4f && p.y > corner.y + 1e-4f) {
        EXPECT_NEAR((p - corner).Length(), r, 1e-4f);
      }
    }
  }
  // A square area is ringed by a circle around its centre.
  const Engine::RectF square = FoundRing::RingRect({-0.5f, -0.5f, 1, 1}, picture, stroke);
  for (const Engine::Vec2& p : FoundRing::RingPath(square, 1))
    EXPECT_NEAR(p.Length(), square.w / 2, 1e-4f);
}

TEST(RoundFoundRing, GrowsClockwiseFromTheTopWithAnEvenStroke) {
  const Engine::RectF ring{-1, -1, 2, 2};
  const std::vector<Engine::Vec2> quarter = FoundRing::RingPath(ring, 0.25f);
  EXPECT_NEAR(quarter.front().x, 0, 1e-5f);
  EXPECT_NEAR(quarter.front().y, 1, 1e-5f);
  EXPECT_NEAR(quarter.back().x, 1, 1e-3f) << "a quarter ends at the right, clockwise";
  EXPECT_NEAR(quarter.back().y, 0, 1e-3f);
  // An empty ring gives at most one point, too few to draw a line from.
  EXPECT_TRUE(FoundRing::RingPath(ring, 0).size() <= 1);

  // In screen pixels, as drawn: every quad of the stroke is as wide as asked, at any zoom.
  for (float pixelsPerUnit : {50.f, 400.f}) {
    std::vector<Engine::Vec2> screen;
    for (const Engine::Vec2& p : FoundRing::RingPath({-1, -0.5f, 2, 1}, 1))
      screen.push_back({500 + p.x * pixelsPerUnit, 500 - p.y * pixelsPerUnit});
    const auto triangles = FoundRing::Stroke(screen, 8, {0, 1, 0, 1}, true);
    ASSERT_EQ(triangles.size() % 6, 0u);
    // Each quad is two triangles of three corners, and its first two corners face each other
    // across the stroke, so their distance is the width.
    for (std::size_t q = 0; q < triangles.size(); q += 6) {
      const Engine::Vec2 inner = triangles[q].position, outer = triangles[q + 1].position;
      for (const Engine::Vec2 v : {inner, outer})
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
      EXPECT_NEAR((outer - inner).Length(), 8, 0.2f) << "at " << pixelsPerUnit << " px/unit";
    }
  }
}

}  // namespace
