/*
 * Samples the frame clock once per step and derives the real and the scaled delta from that one
 * reading.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/FrameClock.h"

namespace Engine {

double Time::RealTimeSinceStartup() const {
  return clock_.Now();
}

void Time::BeginFrame() {
  const double now = clock_.BeginFrame();
  realDelta_ = std::max(0.0, now - realTime_);
  realTime_ = now;
  // At scale 0.5 with a cap of 1/3 s, a 2 s stall moves game time by 1/6 s. A fixed-step clock is
  // not capped.
  const double step =
      clock_.IsFixedStep() ? realDelta_ : std::min<double>(realDelta_, maximumDelta_);
  deltaTime_ = step * timeScale_;
  gameTime_ += deltaTime_;
  ++frameCount_;
}

}  // namespace Engine
