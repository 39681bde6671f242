/*
 * Ties a toggle to the music or effects volume, reducing the level to on or off. A stored 0.3
 * shows as on, and switching off and on again leaves 1.
 */
#include "menus/AudioToggle.h"

#include "engine/core/GameObject.h"
#include "menus/AudioManager.h"

void AudioToggle::Awake() {
  m_Toggle = GetGameObject().GetComponent<Engine::Toggle>();
  if (!m_Toggle) return;
  if (isControlSfx) {
    // Set before subscribing, so the initial state neither changes the volume nor saves.
    m_Toggle->SetIsOn(AudioManager::SfxVolume() > 0);
    m_Toggle->onValueChanged.Add([this](bool on) { SetSfxValue(on); }, this);
  }
  if (isControlBgm) {
    m_Toggle->SetIsOn(AudioManager::BgmVolume() > 0);
    m_Toggle->onValueChanged.Add([this](bool on) { SetBgmValue(on); }, this);
  }
}

void AudioToggle::SetSfxValue(bool value) {
  AudioManager::SetSfxVolume(value ? 1.f : 0.f);
  SaveIfAsked();
}

void AudioToggle::SetBgmValue(bool value) {
  AudioManager::SetBgmVolume(value ? 1.f : 0.f);
  SaveIfAsked();
}

void AudioToggle::SaveIfAsked() {
  if (saveOnChangeValue) AudioManager::Save();
}
