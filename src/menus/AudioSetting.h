#pragma once
// A volume slider for music or effects. It moves what is heard; it does not save (the settings
// pop-up's toggles and Save do).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

class AudioSetting final : public Engine::Component {
 public:
  Engine::Ref<Engine::Slider> m_Slider;
  bool isControlSfx = false;
  bool isControlBgm = false;

  void SetSfxValue(float value);
  void SetBgmValue(float value);

 protected:
  void Awake() override;
};
