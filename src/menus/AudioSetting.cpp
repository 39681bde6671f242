/*
 * Ties a slider to the stored music or effects level: Awake shows the current volume, then each
 * later change goes straight to AudioManager.
 */
#include "menus/AudioSetting.h"

#include "engine/core/GameObject.h"
#include "menus/AudioManager.h"

void AudioSetting::Awake() {
  m_Slider = GetGameObject().GetComponent<Engine::Slider>();
  if (!m_Slider) return;
  if (isControlSfx) {
    // Set before the listener is added, so showing the stored level cannot call SetSfxValue.
    m_Slider->SetValue(AudioManager::SfxVolume());
    m_Slider->onValueChanged.Add([this](float value) { SetSfxValue(value); }, this);
  }
  if (isControlBgm) {
    m_Slider->SetValue(AudioManager::BgmVolume());
    m_Slider->onValueChanged.Add([this](float value) { SetBgmValue(value); }, this);
  }
}

void AudioSetting::SetSfxValue(float value) {
  AudioManager::SetSfxVolume(value);
}

void AudioSetting::SetBgmValue(float value) {
  AudioManager::SetBgmVolume(value);
}
