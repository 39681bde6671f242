/*
 * Runs tweens frame by frame on a virtual clock and checks the values they write to a Transform or
 * to a small test component. A Do... call sets up a tween, and chained setters adjust it before
 * the first update. Values then change as world.Step() advances time by a quarter second, so a
 * one-second tween takes four steps. The world's TweenManager holds the running tweens, and the
 * tests use it to kill them and to see that finished ones are gone. Tests that check values midway
 * set a linear ease, so the expected numbers follow from the elapsed share of the duration.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

// Stands in for a UI element: anything with the property accessors can be tweened.
class Fader : public Component {
 public:
  float GetAlpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  float GetFillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = f; }
  Vec2 GetAnchoredPosition() const { return anchored_; }
  void SetAnchoredPosition(Vec2 p) { anchored_ = p; }
  Vec2 GetNormalizedPosition() const { return scroll_; }
  void SetNormalizedPosition(Vec2 p) { scroll_ = p; }

 private:
  // The tests count on these starting values: fades run from 1 to 0 and fills from 0 to 1. scroll_
  // starts at {0, 1}, so a tween to {0, 0} has a distance to cover.
  float alpha_ = 1, fill_ = 0;
  Vec2 anchored_{}, scroll_{0, 1};
};

class TweenTest : public ::testing::Test {
 protected:
  // Quarter-second frames keep the arithmetic exact.
  TweenTest() : world(std::make_unique<VirtualClock>(0.25)) {
    object = &world.CreateObject("Target");
    fader = &object->AddComponent<Fader>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  Transform& transform() { return object->GetTransform(); }

  World world;
  // Both pointers refer to things owned by the world. They dangle once a test destroys the object
  // and steps on.
  GameObject* object;
  Fader* fader;
};

TEST_F(TweenTest, MovesFromTheValueAtStartToTheEnd) {
  transform().SetPosition({1, 0});
  bool completed = false;
  DoMove(transform(), {3, 2}, 1.f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  transform().SetPosition({2, 0});  // the start is read when the tween starts, not when made
  Steps(2);
  // Halfway from 2 to 3. Had the start been read when the tween was made, x would be 1 + 2 * 0.5 =
  // 2.
  EXPECT_FLOAT_EQ(transform().Position().x, 2.5f);
  EXPECT_FLOAT_EQ(transform().Position().y, 1.f);
  EXPECT_FALSE(completed);
  Steps(2);
  EXPECT_EQ(transform().Position(), (Vec3{3, 2}));
  EXPECT_TRUE(completed);
  EXPECT_EQ(TweenManager::Of(world).ActiveCount(), 0u);
}

// No ease is set because only the end values are checked, after two steps of 0.25 s.
TEST_F(TweenTest, EveryPropertyShortcutReachesItsEnd) {
  DoLocalMove(transform(), {0, 5}, 0.5f);
  DoScale(transform(), 2.f, 0.5f);
  DoFade(*fader, 0.f, 0.5f);
  DoFillAmount(*fader, 1.f, 0.5f);
  DoAnchorPos(*fader, {10, 20}, 0.5f);
  DoNormalizedPos(*fader, {0, 0}, 0.5f);
  Steps(2);
  EXPECT_EQ(transform().LocalPosition(), (Vec3{0, 5}));
  EXPECT_EQ(transform().LocalScale(), (Vec3{2, 2, 2}));
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 0);
  EXPECT_FLOAT_EQ(fader->GetFillAmount(), 1);
  EXPECT_EQ(fader->GetAnchoredPosition(), (Vec2{10, 20}));
  EXPECT_EQ(fader->GetNormalizedPosition(), (Vec2{0, 0}));
}

// Two hops of height 1 share one second, so each takes half a second and peaks in its middle, at
// 0.25 and 0.75. Meanwhile x moves evenly: 4 * 0.25 = 1 at the first peak.
TEST_F(TweenTest, JumpHopsAboveTheLineAndLandsOnTheEnd) {
  DoJump(transform(), {4, 0}, 1.f, 2, 1.f).SetEase(Ease::Linear);
  Steps(1);  // t = 0.25: top of the first hop
  EXPECT_FLOAT_EQ(transform().Position().x, 1.f);
  EXPECT_FLOAT_EQ(transform().Position().y, 1.f);
  Steps(1);  // t = 0.5: between hops, on the line
  // The hop's arithmetic may leave a tiny remainder here, while the landing below has to be exact.
  EXPECT_NEAR(transform().Position().y, 0.f, 1e-6);
  Steps(2);
  EXPECT_EQ(transform().Position(), (Vec3{4, 0}));
}

// One way of killing a tween and what must be seen afterwards. The fade has run one step of four,
// so cutting it off leaves 1 - 0.25 = 0.75, while completing it jumps to 0 and runs the callback.
struct KillCase {
  const char* name;
  bool complete;
  float alphaAfter;
  bool completedAfter;
};

// TweenTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KillTest : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTest, KillsByIdWithOrWithoutCompleting) {
  const KillCase& c = GetParam();
  bool completed = false;
  DoFade(*fader, 0.f, 1.f).SetEase(Ease::Linear).SetId(69).OnComplete([&] { completed = true; });
  DoFillAmount(*fader, 1.f, 1.f).SetEase(Ease::Linear).SetId("other");
  Steps(1);
  // Kill returns how many tweens it ended. An id can be a number or a string, and the number has
  // to be given as int64 to match SetId(69).
  EXPECT_EQ(TweenManager::Of(world).Kill(TweenId{std::int64_t{69}}, c.complete), 1);
  EXPECT_FALSE(TweenManager::Of(world).IsTweening(TweenId{std::int64_t{69}}));
  EXPECT_TRUE(TweenManager::Of(world).IsTweening(TweenId{std::string("other")}));
  // One more frame proves that the killed tween writes nothing further, while the other goes on to
  // 0.5.
  Steps(1);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), c.alphaAfter) << c.name;
  EXPECT_EQ(completed, c.completedAfter) << c.name;
  EXPECT_FLOAT_EQ(fader->GetFillAmount(), 0.5f) << "the other tween is untouched";
}

INSTANTIATE_TEST_SUITE_P(Kills, KillTest,
                         ::testing::Values(KillCase{"cut off", false, 0.75f, false},
                                           KillCase{"completed", true, 0.f, true}));

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
  DoFade(*fader, 0.f, 1.f).SetEase(Ease::Linear);
  DoFillAmount(*fader, 1.f, 1.f).SetEase(Ease::Linear).SetRealTime();
  world.GetTime().SetTimeScale(0);
  Steps(2);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 1.f) << "game time stands still";
  EXPECT_FLOAT_EQ(fader->GetFillAmount(), 0.5f);
  // At double speed one frame is 0.5 s of game time, so the fade goes from 1 to 0.5. The real-time
  // fill still gains 0.25 and reaches 0.75.
  world.GetTime().SetTimeScale(2);
  Steps(1);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(fader->GetFillAmount(), 0.75f);
}

TEST_F(TweenTest, ATweenDiesWithItsTarget) {
  bool completed = false;
  DoFade(*fader, 0.f, 1.f).OnComplete([&] { completed = true; });
  DoMove(transform(), {9, 9}, 1.f);
  Steps(1);
  world.Destroy(object);
  // More frames than the three these tweens had left, so a surviving tween would have run its
  // callback by now.
  Steps(5);
  EXPECT_FALSE(completed);
  EXPECT_EQ(TweenManager::Of(world).ActiveCount(), 0u);
}

TEST_F(TweenTest, AZeroDurationTweenLandsOnTheNextUpdate) {
  DoAnchorPos(*fader, {7, 7}, 0.f);
  // Even with no duration, nothing is written by the call itself; the value lands in the next
  // update.
  EXPECT_EQ(fader->GetAnchoredPosition(), (Vec2{0, 0}));
  Steps(1);
  EXPECT_EQ(fader->GetAnchoredPosition(), (Vec2{7, 7}));
}

TEST_F(TweenTest, DelayAndYoyoLoops) {
  // Two steps of delay, two down to 0 and two back up to 1. The way back counts as the second
  // loop, so the tween is gone after six steps.
  DoFade(*fader, 0.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
  Steps(2);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 1.f) << "still in its delay";
  Steps(1);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 0.5f);
  Steps(1);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 0.f) << "end of the way out";
  Steps(1);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 0.5f) << "on the way back";
  Steps(1);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 1.f);
  EXPECT_EQ(TweenManager::Of(world).ActiveCount(), 0u);
}

TEST_F(TweenTest, KillTargetEndsEveryTweenOnIt) {
  DoFade(*fader, 0.f, 1.f);
  DoFillAmount(*fader, 1.f, 1.f);
  DoMove(transform(), {1, 1}, 1.f);
  // The target is the component, not its object: the move on the same object's Transform keeps
  // running and is the one left active. Completing writes the end values at once, although no step
  // has been taken.
  EXPECT_EQ(TweenManager::Of(world).KillTarget(fader, true), 2);
  EXPECT_FLOAT_EQ(fader->GetAlpha(), 0.f);
  EXPECT_FLOAT_EQ(fader->GetFillAmount(), 1.f);
  EXPECT_EQ(TweenManager::Of(world).ActiveCount(), 1u);
}

}  // namespace
}  // namespace Engine
