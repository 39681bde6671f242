#pragma once
// Turns its object at a steady pace on the real clock, so it keeps turning while the game is
// paused under an ad.
#include "engine/core/Component.h"

class LoadingSpinner final : public Engine::Component {
 public:
  float degreesPerSecond = -300;

 protected:
  void Update() override;
};
