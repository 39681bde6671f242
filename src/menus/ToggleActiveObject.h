#pragma once
// A toggle that swaps two objects: onObject shows while on, offObject while off; each change
// also plays the tap sound.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class ToggleActiveObject final : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> onObject;
  Engine::Ref<Engine::GameObject> offObject;
  Engine::Ref<Engine::Toggle> m_Toggle;
  bool isInit = false;

  void OnToggle(bool value);
  void SetInteractable(bool active);
  void PlayAudio(bool toggle);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Init();
};
