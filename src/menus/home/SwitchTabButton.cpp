/*
 * Records the selected state and swaps the two looks to match.
 */
#include "menus/home/SwitchTabButton.h"

void SwitchTabButton::Toggle(bool isOn) {
  isOn_ = isOn;
  if (Engine::GameObject* on = onDisplay.Get()) on->SetActive(isOn);
  if (Engine::GameObject* off = offDisplay.Get()) off->SetActive(!isOn);
}
