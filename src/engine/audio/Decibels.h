#pragma once
// Mixer levels are decibels: 0 dB is full volume, -80 dB and below is silence.
#include <algorithm>
#include <cmath>

namespace Engine {

constexpr float kSilentDecibels = -80;

// 10^(dB / 20), at most 1: the players cannot go louder than their own volume.
inline float DecibelsToLinear(float decibels) {
  if (decibels <= kSilentDecibels) return 0;
  return std::min(1.f, std::pow(10.f, decibels / 20));
}

}  // namespace Engine
