#include <gtest/gtest.h>

#include "RoundTestWorld.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "round/DragGuide.h"
#include "round/FloatAndFadeText.h"
#include "round/ParticleDespawnOnFinish.h"
#include "round/RoundTemplates.h"
#include "round/StarTrail.h"

using namespace Engine;

namespace {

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
  t.Seconds(0.95);
  EXPECT_TRUE(ref);
  t.Seconds(0.1);
  EXPECT_FALSE(ref);

  GameObject& gain = t.world.Instantiate(BuildFloatingTimeText);
  gain.GetComponent<FloatAndFadeText>()->AddTime(60);
  EXPECT_EQ(gain.GetComponent<FloatAndFadeText>()->m_Text->color,
            gain.GetComponent<FloatAndFadeText>()->positiveColor);
}

class RoundHintHand : public ::testing::Test {
 protected:
  void SetUp() override {
    guide = t.world.Instantiate([](GameObject& o) { BuildHintHand(o); }).GetComponent<DragGuide>();
    ASSERT_NE(guide, nullptr);
    hand = guide->handGuide.Get();
    ASSERT_NE(hand, nullptr);
  }
  Vec3 HandAt() const { return hand->GetTransform().Position(); }
  bool Moving() {
    return TweenManager::Of(t.world).IsTweening(std::int64_t{DragGuide::DRAG_GUIDE_TWEEN_ID});
  }

  RoundTestWorld t;
  DragGuide* guide = nullptr;
  GameObject* hand = nullptr;
};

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
  guide->ShowDragGuide({-2, 1, 0}, {-2, 1, 0}, false);
  EXPECT_EQ(HandAt(), (Vec3{-2, 1, 0}));
  EXPECT_FALSE(Moving());
  t.Seconds(0.3);
  EXPECT_EQ(HandAt(), (Vec3{-2, 1, 0}));  // the old move no longer pulls it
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
