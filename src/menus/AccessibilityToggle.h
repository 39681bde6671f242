#pragma once
// A switch of the settings pop-up bound to one accessibility option (see AccessibilityOptions):
// it shows the stored state and stores every change at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class AccessibilityToggle final : public Engine::Component {
 public:
  std::string key;  // one of AccessibilityOptions::kKeys
  Engine::Ref<Engine::Toggle> m_Toggle;

 protected:
  void Awake() override;
};
