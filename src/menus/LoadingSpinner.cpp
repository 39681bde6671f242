/*
 * Adds a real-time step to the rotation each frame. At -300 degrees a second, 0.1 s turns it -30.
 */
#include "menus/LoadingSpinner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void LoadingSpinner::Update() {
  Engine::Transform& transform = GetTransform();
  const float angle =
      transform.LocalRotation() + degreesPerSecond * GetWorld().GetTime().RealDeltaTime();
  transform.SetLocalRotation(std::fmod(angle, 360.0f));
}
