// The tween's frame contract on a fixed 60 fps clock and the 32 easing curves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "screenstack/Tweener.h"

namespace {

using Ovix::View::Tweener;
using Ease = Tweener::EaseType;

// Test double for the tween: it logs the values handed to ApplyProgress and counts the calls of
// OnEndAnimation, so a test can check how many frames a run took, where it ended and whether the
// end was announced once.
class RecordingTween : public Tweener {
 public:
  std::vector<float> progress;
  int ends = 0;
  void Start(float duration) {
    m_AnimationDuration = duration;
    Play();
  }
  // Passing false asks for a stop without the end callback; the restart test relies on ends
  // staying 0 after this.
  void Abandon() { Stop(false); }

 protected:
  void ApplyProgress(float p) override { progress.push_back(p); }
  void OnEndAnimation() override { ++ends; }
};

// The members are initialised in the order they are declared, and that order matters: the clock is
// created first, the world then takes it over, and the tween is created inside the finished world.
// Moving tween above world would use the world before it is constructed.
struct TweenTest : ::testing::Test {
  TweenTest()
      : clock(new Engine::VirtualClock(1.0 / 60)),
        world(std::unique_ptr<Engine::FrameClock>(clock)),
        tween(world.CreateObject("Tween").AddComponent<RecordingTween>()) {
    // One frame passes before the test body runs, so the frames counted in a test start with an
    // object that has already been through a step.
    world.Step();
  }
  // Not owned here: the unique_ptr given to the world deletes the clock, so this pointer is valid
  // only as long as world is.
  Engine::VirtualClock* clock;
  Engine::World world;
  RecordingTween& tween;
};

// At 60 fps, 16 frames make 0.2667 s, still short of 0.283 s, and 17 make 0.2833 s, so the 17th
// call is the last. Unclamped it would carry 0.2833 / 0.283, about 1.001, which is why the
// comparison with 1 is exact.
TEST_F(TweenTest, ScreenAnimationLengthGivesSeventeenCallsEndingOnExactlyOne) {
  tween.Start(0.283f);
  // Thirteen frames more than the tween needs, to show that no call and no second end follow once
  // it has finished.
  for (int i = 0; i < 30; ++i) world.Step();
  ASSERT_EQ(tween.progress.size(), 17u);
  EXPECT_EQ(tween.progress.back(), 1.f);
  // Strictly greater: a frame that repeats the previous value would fail as well as one that goes
  // back.
  for (std::size_t i = 1; i < tween.progress.size(); ++i)
    EXPECT_GT(tween.progress[i], tween.progress[i - 1]);
  EXPECT_EQ(tween.ends, 1);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, TheTimeScaleDoesNotSlowIt) {
  // If the tween followed scaled time, 17 frames would bring it only about 0.028 s forward, a
  // tenth of its length, and ends would still be 0.
  world.GetTime().SetTimeScale(0.1f);
  tween.Start(0.283f);
  for (int i = 0; i < 17; ++i) world.Step();
  EXPECT_EQ(tween.ends, 1);
}

// A run of 0.1 s takes six frames. Three frames, a restart and three more frames therefore reach
// only half of the second run; a tween that carried on from the first Play would have reached 1
// and called the end.
TEST_F(TweenTest, PlayAgainRestartsAndStopWithoutCallbackIsSilent) {
  tween.Start(0.1f);
  for (int i = 0; i < 3; ++i) world.Step();
  tween.Start(0.1f);
  for (int i = 0; i < 3; ++i) world.Step();
  EXPECT_EQ(tween.ends, 0);
  EXPECT_NEAR(tween.progress.back(), 0.5f, 1e-4) << "counted from the second Play";
  tween.Abandon();
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_EQ(tween.ends, 0);
  // Three calls from each run and none from the ten frames after the stop.
  EXPECT_EQ(tween.progress.size(), 6u);
}

// The step is longer than the whole tween: 1 / 0.15 is about 6.7 and has to be cut to 1, with the
// end called in the same frame.
TEST(TweenLateFrameTest, AFrameOneSecondLateEndsAShortTweenAtOnce) {
  // A real step of 1 s: one frame arriving long after the tween began.
  Engine::World world(std::make_unique<Engine::VirtualClock>(1.0));
  auto& tween = world.CreateObject("Tween").AddComponent<RecordingTween>();
  world.Step();
  tween.Start(0.15f);
  world.Step();
  // Comparing the whole vector also shows that Start makes no call of its own, since a leading
  // value would make it longer.
  EXPECT_EQ(tween.progress, (std::vector<float>{1.f}));
  EXPECT_EQ(tween.ends, 1);
}

// One point on a curve: value is the position handed to the easing function, expected the result
// between start 2 and end 12.
struct CurveCase {
  Ease ease;
  float value;
  float expected;
};

// start 2, end 12 (d = 10), so start offsets and scaling both show.
float At(Ease ease, float v) {
  return Tweener::GetEasingFunction(ease)(2, 12, v);
}

TEST(EasingTest, CurvesAtChosenPoints) {
  const float e = std::exp2(-5.f);  // 2^(10*(0.5-1))
  // The expected values are worked out from the formulas with d = 10. For example easeInQuad at
  // 0.5 is 2 + 10 * 0.25 = 4.5, and easeOutQuad is 2 + 10 * 0.75 = 9.5. The InOut curves run the
  // In half at double speed over half the distance, so easeInOutQuad at 0.25 is 2 + 5 * 0.25 =
  // 3.25. The circular points are picked so that the root comes out even: sqrt(1 - 0.36) = 0.8.
  const CurveCase cases[] = {
      {Ease::easeInQuad, 0.5f, 4.5f},
      {Ease::easeInQuad, 1.5f, 2 + 22.5f},  // unclamped
      {Ease::easeOutQuad, 0.5f, 9.5f},
      {Ease::easeInOutQuad, 0.25f, 3.25f},
      {Ease::easeInOutQuad, 0.75f, 10.75f},
      {Ease::easeInCubic, 0.5f, 3.25f},
      {Ease::easeOutCubic, 0.5f, 10.75f},
      {Ease::easeInOutCubic, 0.25f, 2.625f},
      {Ease::easeInOutCubic, 0.75f, 11.375f},
      {Ease::easeInQuart, 0.5f, 2.625f},
      {Ease::easeOutQuart, 0.5f, 11.375f},
      {Ease::easeInOutQuart, 0.25f, 2.3125f},
      {Ease::easeInOutQuart, 0.75f, 11.6875f},
      {Ease::easeInQuint, 0.5f, 2.3125f},
      {Ease::easeOutQuint, 0.5f, 11.6875f},
      {Ease::easeInOutQuint, 0.25f, 2.15625f},
      {Ease::easeInOutQuint, 0.75f, 11.84375f},
      {Ease::easeInSine, 0.5f, 2 + 10 * (1 - std::sqrt(0.5f))},
      {Ease::easeOutSine, 0.5f, 2 + 10 * std::sqrt(0.5f)},
      {Ease::easeInOutSine, 0.25f, 2 + 5 * (1 - std::sqrt(0.5f))},
      {Ease::easeInExpo, 0.f, 2 + 10.f / 1024},  // no special case at 0
      {Ease::easeInExpo, 0.5f, 2 + 10 * e},
      {Ease::easeOutExpo, 1.f, 2 + 10 * (1 - 1.f / 1024)},  // no special case at 1
      {Ease::easeOutExpo, 0.5f, 2 + 10 * (1 - e)},
      {Ease::easeInOutExpo, 0.25f, 2 + 5 * e},
      {Ease::easeInOutExpo, 0.75f, 2 + 5 * (2 - e)},
      {Ease::easeInOutExpo, 1.f, 2 + 5 * (2 - 1.f / 1024)},
      {Ease::easeInCirc, 0.6f, 2 + 10 * (1 - 0.8f)},
      {Ease::easeOutCirc, 0.4f, 2 + 10 * 0.8f},
      {Ease::easeInOutCirc, 0.3f, 2 - 5 * (0.8f - 1)},
      {Ease::easeInOutCirc, 0.7f, 2 + 5 * (0.8f + 1)},
      {Ease::linear, 0.3f, 5},
      {Ease::linear, 1.5f, 12},  // clamped
      {Ease::linear, -1.f, 2},
      {Ease::spring, 0.f, 2},
      {Ease::spring, 1.f, 12},
      {Ease::spring, 2.f, 12},  // clamped
      {Ease::spring, 0.5f,
       2 + 10 * ((std::sin(0.5f * 3.14159265f * (0.2f + 2.5f * 0.125f)) * std::pow(0.5f, 2.2f) +
                  0.5f) *
                 1.6f)},
      {Ease::easeOutBounce, 0.2f, 2 + 10 * 7.5625f * 0.04f},
      {Ease::easeOutBounce, 0.5f, 2 + 10 * (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.f) + 0.75f)},
      {Ease::easeOutBounce, 0.85f,
       2 + 10 * (7.5625f * std::pow(0.85f - 2.25f / 2.75f, 2.f) + 0.9375f)},
      {Ease::easeOutBounce, 0.95f,
       2 + 10 * (7.5625f * std::pow(0.95f - 2.625f / 2.75f, 2.f) + 0.984375f)},
      {Ease::easeInBounce, 0.8f, 2 + 10 - 10 * 7.5625f * 0.04f},
      {Ease::easeInOutBounce, 0.4f, 2 + 0.5f * (10 - 10 * 7.5625f * 0.04f)},
      {Ease::easeInOutBounce, 0.6f, 2 + 0.5f * 10 * 7.5625f * 0.04f + 5},
      {Ease::easeInBack, 0.5f, 2 + 10 * 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::easeOutBack, 0.5f, 2 + 10 * (0.25f * (2.70158f * -0.5f + 1.70158f) + 1)},
      {Ease::easeInOutBack, 0.25f, 2 + 5 * (0.25f * (3.5949095f * 0.5f - 2.5949095f))},
      {Ease::easeInOutBack, 0.75f, 2 + 5 * (0.25f * (3.5949095f * -0.5f + 2.5949095f) + 2)},
      {Ease::easeInElastic, 0.f, 2},
      {Ease::easeInElastic, 1.f, 12},
      {Ease::easeInElastic, 0.5f, 2 - 10 * e * std::sin((-0.5f - 0.075f) * 2 * 3.14159265f / 0.3f)},
      {Ease::easeOutElastic, 0.f, 2},
      {Ease::easeOutElastic, 1.f, 12},
      {Ease::easeOutElastic, 0.5f,
       10 * e * std::sin((0.5f - 0.075f) * 2 * 3.14159265f / 0.3f) + 12},
      {Ease::easeInOutElastic, 0.f, 2},
      {Ease::easeInOutElastic, 1.f, 12},
      // Same period 0.3 as the other elastic curves.
      {Ease::easeInOutElastic, 0.25f,
       2 - 5 * e * std::sin((-0.5f - 0.075f) * 2 * 3.14159265f / 0.3f)},
      {Ease::easeInOutElastic, 0.75f,
       10 * e * std::sin((0.5f - 0.075f) * 2 * 3.14159265f / 0.3f) * 0.5f + 12},
  };
  // The expected values are themselves rounded floats, hence a tolerance instead of equality. The
  // message prints the number of the curve, because the enumerator has no text of its own.
  for (const CurveCase& c : cases)
    EXPECT_NEAR(At(c.ease, c.value), c.expected, 1e-4f)
        << "curve " << static_cast<int>(c.ease) << " at " << c.value;
}

TEST(EasingTest, EveryCurveRunsFromStartToEnd) {
  // The exponential curves are the stated exceptions at their ends.
  for (int i = 0; i < 32; ++i) {
    // Relies on the enumerators being numbered 0 to 31 without gaps; a curve added at the end
    // needs a higher loop limit to be covered.
    const auto ease = static_cast<Ease>(i);
    // The exponential curves miss an end by 10 / 1024, about 0.0098, or by half of that for the
    // InOut form, so 0.01 just lets them through.
    const float tolerance =
        ease == Ease::easeInExpo || ease == Ease::easeOutExpo || ease == Ease::easeInOutExpo
            ? 0.01f
            : 1e-4f;
    EXPECT_NEAR(At(ease, 0), 2, tolerance) << "curve " << i;
    EXPECT_NEAR(At(ease, 1), 12, tolerance) << "curve " << i;
  }
}

TEST(EasingTest, ValuesOutsideTheEnumerationGiveLinear) {
  // Covers the first number past the end, larger ones and a negative one, so a lookup has to check
  // both bounds.
  for (int i : {32, 33, 100, -1}) {
    const auto curve = Tweener::GetEasingFunction(static_cast<Ease>(i));
    EXPECT_FLOAT_EQ(curve(2, 12, 0.3f), 5) << i;
    // Beyond 1 the clamped linear curve stays at 12, which tells it apart from an unclamped one
    // that would give 17.
    EXPECT_FLOAT_EQ(curve(2, 12, 1.5f), 12) << i;
  }
}

}  // namespace
