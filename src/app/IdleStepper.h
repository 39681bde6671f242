#pragma once
// A screen at rest needs no world step at the display's rate. Once nothing new was shown for half
// a second and nothing waits to be handled (an event, a finger down), the world steps on every
// fourth frame only, with the time of the frames between; a step that shows anything new, and
// any input, bring the full rate back at once. A phone, or a browser tab, at rest on a stage then
// does a quarter of the work, and what it shows changes at most a few hundredths of a second late
// (a countdown's second).
#include <cstdint>

namespace App {

class IdleStepper {
 public:
  static constexpr int kQuietFramesBeforeIdle = 30;
  static constexpr int kIdleStride = 4;

  // Whether this frame steps the world. `presented`: the frames shown so far; `busy`: input is
  // waiting or held.
  bool ShouldStep(std::int64_t presented, bool busy);

 private:
  std::int64_t lastPresented_ = -1;
  int quietFrames_ = 0;
  int skipped_ = 0;
};

}  // namespace App
