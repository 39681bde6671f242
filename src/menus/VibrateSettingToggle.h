#pragma once
// The vibration switch of the settings pop-up, and the flag the game reads before it vibrates.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class VibrateSettingToggle final : public Engine::Component {
 public:
  static constexpr const char* PREF_VIBRATION = "VibrateSetting";
  static constexpr int PREF_VIBRATION_DEFAULT = 1;

  Engine::Ref<Engine::Toggle> m_Toggle;

  static bool CanVibrate();

 protected:
  void Awake() override;
};
