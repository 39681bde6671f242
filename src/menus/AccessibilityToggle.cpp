#include "menus/AccessibilityToggle.h"

#include "engine/core/GameObject.h"
#include "menus/AccessibilityOptions.h"

void AccessibilityToggle::Awake() {
  if (!m_Toggle) m_Toggle = GetGameObject().GetComponent<Engine::Toggle>();
  Engine::Toggle* toggle = m_Toggle.Get();
  if (!toggle || key.empty()) return;
  // Before the tap sound listens (it does from its first frame): opening the pop-up is silent.
  toggle->SetIsOn(AccessibilityOptions::IsOn(key));
  toggle->onValueChanged.Add([this](bool on) { AccessibilityOptions::Set(key, on); }, this);
}
