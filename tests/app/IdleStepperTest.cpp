// Frames at rest skip their step only after a quiet half second, never with input about, and a
// frame that shows something new brings every step back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/IdleStepper.h"

namespace App {
namespace {

// Runs `frames` frames and returns, per frame, whether it stepped ('s') or not ('.'); a frame
// steps into a new picture at the indices in `shows`, and input is about at those in `busy`.
std::string Steps(int frames, std::vector<int> shows = {}, std::vector<int> busy = {}) {
  IdleStepper idle;
  std::int64_t presented = 0;
  std::string steps;
  for (int i = 0; i < frames; ++i) {
    const bool isBusy = std::find(busy.begin(), busy.end(), i) != busy.end();
    const bool stepped = idle.ShouldStep(presented, isBusy);
    steps += stepped ? 's' : '.';
    if (stepped && std::find(shows.begin(), shows.end(), i) != shows.end()) ++presented;
  }
  return steps;
}

TEST(IdleStepperTest, StepsEveryFrameWhileQuietForHalfASecondThenEveryFourth) {
  const std::string steps = Steps(IdleStepper::kQuietFramesBeforeIdle + 1 + 8);
  EXPECT_EQ(steps.substr(0, IdleStepper::kQuietFramesBeforeIdle + 1),
            std::string(IdleStepper::kQuietFramesBeforeIdle + 1, 's'));
  EXPECT_EQ(steps.substr(IdleStepper::kQuietFramesBeforeIdle + 1), "...s...s");
}

TEST(IdleStepperTest, SomethingShownOrInputBringsEveryStepBack) {
  const int quiet = IdleStepper::kQuietFramesBeforeIdle + 1;
  const struct {
    const char* what;
    std::vector<int> shows, busy;
  } cases[] = {
      {"a step that shows something new", {quiet + 3}, {}},
      {"input waiting in a frame that would skip", {}, {quiet + 4}},
  };
  for (const auto& c : cases) {
    const std::string steps = Steps(quiet + 8 + quiet, c.shows, c.busy);
    // Idle until the event, then a full quiet half second of steps again.
    EXPECT_EQ(steps.substr(quiet, 4), "...s") << c.what;
    EXPECT_EQ(steps.substr(quiet + 4, quiet), std::string(quiet, 's')) << c.what;
  }
}

TEST(IdleStepperTest, InputHeldNeverSkips) {
  std::vector<int> always;
  for (int i = 0; i < 100; ++i) always.push_back(i);
  EXPECT_EQ(Steps(100, {}, always), std::string(100, 's'));
}

}  // namespace
}  // namespace App
