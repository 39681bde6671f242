/*
 * Shows one of two objects according to a toggle's state. Init does its work once, from Awake or
 * an earlier SetInteractable call, applying the present state before following changes.
 */
#include "menus/ToggleActiveObject.h"

#include "menus/AudioManager.h"

void ToggleActiveObject::Awake() {
  Init();
}

void ToggleActiveObject::Init() {
  if (isInit) return;
  isInit = true;
  m_Toggle = GetGameObject().GetComponent<Engine::Toggle>();
  if (!m_Toggle) return;
  OnToggle(m_Toggle->IsOn());
  m_Toggle->onValueChanged.Add([this](bool on) { OnToggle(on); }, this);
}

void ToggleActiveObject::Start() {
  // Joined only in Start, so changes made before then are silent.
  if (m_Toggle) m_Toggle->onValueChanged.Add([this](bool on) { PlayAudio(on); }, this);
}

void ToggleActiveObject::OnToggle(bool value) {
  if (onObject) onObject->SetActive(value);
  if (offObject) offObject->SetActive(!value);
}

void ToggleActiveObject::SetInteractable(bool active) {
  Init();
  if (m_Toggle) m_Toggle->interactable = active;
}

void ToggleActiveObject::PlayAudio(bool) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonTapSfx();
}
