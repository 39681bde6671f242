#pragma once
// Gives the button on its object the tap sound, or the toggle on its object the same sound on
// each change. The builders of controls (UiKit::AddButton and UiKit::MakeButton, the
// stage tiles, the settings' switches) add it, so every control of the game sounds alike; a
// toggle that swaps objects (ToggleActiveObject) sounds by itself and does not carry one.
#include "engine/core/Component.h"

class ButtonAudio final : public Engine::Component {
 public:
  static constexpr const char* kTapSfx = "sfx_button_tap";

  // The tap sound, when the audio service exists (it is not made for a tap).
  void Play();

 protected:
  void Start() override;
};
