/*
 * Builds the audio object: a named root carrying one AudioManager component.
 */
#include "menus/AudioManagerTemplate.h"

#include "engine/core/GameObject.h"
#include "menus/AudioManager.h"

void BuildAudioManager(Engine::GameObject& root) {
  root.SetName(AudioManager::kTemplateName);
  root.AddComponent<AudioManager>();
}
