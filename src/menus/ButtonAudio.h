#pragma once
// Gives the button on its object the tap sound.
#include "engine/core/Component.h"

class ButtonAudio final : public Engine::Component {
 public:
  // The tap sound, when the audio service exists (it is not made for a tap).
  void Play();

 protected:
  void Start() override;
};
