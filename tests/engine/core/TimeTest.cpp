/*
 * Feeds Time from hand-driven clocks and reads back what each BeginFrame made of them: real time
 * follows the clock, while game time is scaled and, for a stalled real clock, capped. No world is
 * needed.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "engine/core/FrameClock.h"

namespace Engine {
namespace {

TEST(TimeTest, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
  VirtualClock clock(0.25);
  Time time(clock);
  time.BeginFrame();
  time.SetTimeScale(2);
  time.BeginFrame();
  time.SetTimeScale(0);
  time.BeginFrame();
  EXPECT_EQ(time.FrameCount(), 3);
  EXPECT_DOUBLE_EQ(time.RealTime(), 0.75);
  // The first frame runs at scale 1 and adds 0.25, the second at 2 adds 0.5, and the third at 0
  // adds nothing.
  EXPECT_DOUBLE_EQ(time.GameTime(), 0.25 + 0.5 + 0);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0);
  EXPECT_FLOAT_EQ(time.RealDeltaTime(), 0.25f);
  time.SetTimeScale(-1);
  EXPECT_EQ(time.TimeScale(), 0) << "a negative scale would run time backwards";
}

TEST(TimeTest, AFixedStepIsNeverCappedButAStalledRealFrameIs) {
  VirtualClock big(0.5);
  Time fixed(big);
  fixed.BeginFrame();
  EXPECT_FLOAT_EQ(fixed.DeltaTime(), 0.5f);

  // Each frame appears to take 5 seconds, as after a long pause of the process.
  struct StalledClock : FrameClock {
    double t = 0;
    double BeginFrame() override { return t += 5; }
    double Now() const override { return t; }
    void WaitForNextFrame(int) override {}
  } stalled;
  Time real(stalled);
  real.BeginFrame();
  EXPECT_FLOAT_EQ(real.DeltaTime(), real.MaximumDeltaTime());
  EXPECT_FLOAT_EQ(real.RealDeltaTime(), 5.f);
}

TEST(TimeTest, TheVirtualClockDoesNotDriftOverLongRuns) {
  VirtualClock clock(1.0 / 60.0);
  // 36000 frames of 1/60 s make 600 s. Adding up a rounded step that often could miss the tight
  // tolerance of EXPECT_DOUBLE_EQ.
  for (int i = 0; i < 60 * 60 * 10; ++i) clock.BeginFrame();
  EXPECT_DOUBLE_EQ(clock.Now(), 600.0);
}

}  // namespace
}  // namespace Engine
