/*
 * Hooks the tap effect to a Button's click or, only where the object has no Button, to a Toggle's
 * change; without a live AudioManager nothing plays.
 */
#include "menus/ButtonAudio.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "menus/AudioManager.h"

void ButtonAudio::Start() {
  if (auto* button = GetGameObject().GetComponent<Engine::Button>())
    button->onClick.Add([this] { Play(); }, this);
  else if (auto* toggle = GetGameObject().GetComponent<Engine::Toggle>())
    toggle->onValueChanged.Add([this](bool) { Play(); }, this);
}

void ButtonAudio::Play() {
  if (AudioManager* audio = AudioManager::Existing()) audio->PlaySfx(kTapSfx, 1, true, false);
}
