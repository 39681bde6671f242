/*
 * Hooks the button's click to a single unlooped tap clip; while no audio service lives, a tap is
 * silent.
 */
#include "menus/ButtonAudio.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "menus/AudioManager.h"

void ButtonAudio::Start() {
  if (auto* button = GetGameObject().GetComponent<Engine::Button>())
    button->onClick.Add([this] { Play(); }, this);
}

void ButtonAudio::Play() {
  if (AudioManager* audio = AudioManager::Existing())
    audio->PlaySfx("sfx_button_tap", 1, true, false);
}
