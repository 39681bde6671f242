/*
 * Tracks registered toggles and switches the rest off when one reports itself on. Loops run over
 * the copied list from Toggles, so listeners that register or unregister toggles don't upset them.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::Register(Toggle* toggle) {
  // Removing first keeps a toggle from being listed twice; the same sweep drops dead references.
  Unregister(toggle);
  toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& r) { return !r || r.Get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& r : toggles_)
    if (Toggle* t = r.Get()) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  const bool allowed = allowSwitchOff;
  // Raised for the loop because Toggle::Set refuses to turn off the last one on.
  allowSwitchOff = true;
  for (Toggle* t : Toggles()) t->SetIsOn(false);
  allowSwitchOff = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  for (Toggle* t : Toggles())
    if (t != toggle && t->IsOn()) {
      // Written directly, without going through Set. Listeners hear of it even when the new one
      // came on through SetIsOnWithoutNotify.
      t->isOn_ = false;
      t->ShowGraphic();
      t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn()) return;
  const auto toggles = Toggles();
  if (!toggles.empty()) toggles.front()->SetIsOn(true);
}

}  // namespace Engine
