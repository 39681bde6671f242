/*
 * Two stateless formulas for scroll movement: a damped step towards a target, whose velocity the
 * caller keeps between calls, and a resistance curve for dragging past an edge.
 */
#include "engine/ui/UiMotion.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when the time is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  if (dt <= 0) return current;
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // With a stretch of 100 in a view of 100, k is 1 - 1/1.55, so about 35 is drawn.
  const float k = 1.f - 1.f / (std::fabs(overStretch) * 0.55f / viewSize + 1.f);
  return k * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

}  // namespace Engine
