#pragma once
// An on/off switch for music or effects: on is full volume, off is silence, saved at once unless
// saveOnChangeValue is cleared.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class AudioToggle final : public Engine::Component {
 public:
  Engine::Ref<Engine::Toggle> m_Toggle;
  bool isControlSfx = false;
  bool isControlBgm = false;
  bool saveOnChangeValue = true;

  void SetSfxValue(bool value);
  void SetBgmValue(bool value);

 protected:
  void Awake() override;

 private:
  void SaveIfAsked();
};
