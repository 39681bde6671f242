#pragma once
// Frame-rate independent easing: the share of the remaining way covered in one frame.
#include <cmath>

namespace Engine {

// 1 - e^(-dampening x dt); a negative dampening means no easing at all (the whole way).
inline float DampenFactor(float dampening, float deltaTime) {
  if (dampening < 0) return 1;
  return 1 - std::exp(-dampening * deltaTime);
}

}  // namespace Engine
