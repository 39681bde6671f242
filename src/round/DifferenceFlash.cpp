/*
 * Swaps the second renderer's sprite on a real-time clock started in OnEnable; OnDisable puts the
 * saved sprite back.
 */
#include "round/DifferenceFlash.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace QuarvFindDifference::Common {

void DifferenceFlash::OnEnable() {
  started_ = GetWorld().GetTime().RealTime();
  second_ = secondPicture ? secondPicture->sprite : nullptr;
}

void DifferenceFlash::OnDisable() {
  if (Engine::SpriteRenderer* second = secondPicture.Get(); second && second_)
    second->sprite = second_;
  second_ = nullptr;
}

void DifferenceFlash::Update() {
  Engine::SpriteRenderer* first = firstPicture.Get();
  Engine::SpriteRenderer* second = secondPicture.Get();
  if (!first || !second) return;
  // The sprite may be set after enabling, so it is captured here before the first swap.
  if (!second_) second_ = second->sprite;
  const double t = GetWorld().GetTime().RealTime() - started_;
  // At 0.5 s, 0.5 / 0.45 floors to 1, which is odd, so the first picture shows.
  const bool showFirst = static_cast<long long>(std::floor(t / kHalfPeriodSeconds)) % 2 == 1;
  second->sprite = showFirst ? first->sprite : second_;
}

}  // namespace QuarvFindDifference::Common
