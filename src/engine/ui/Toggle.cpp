/*
 * Holds one on/off state and keeps a check graphic, an optional group and the listeners in step
 * with it. Clicks and both setters end in Set, which stores the state, updates the graphic, has
 * the group turn the others off, and calls the listeners last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

ToggleGroup* Toggle::Group() const {
  return group_.Get();
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.Get()) g->Register(this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

// Reapplied on each late update, so a graphic assigned or re-enabled elsewhere falls back in line
// with the state.
void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(this);
  group_ = group;
  // An inactive toggle only remembers its group; OnEnable registers it later.
  if (!group || !IsActiveAndEnabled()) return;
  group->Register(this);
  if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.Get();
  // A group that needs one toggle on keeps its last one on.
  if (!on && g && !g->allowSwitchOff && IsActiveAndEnabled() && g->ActiveToggles().size() <= 1)
    return;
  isOn_ = on;
  ShowGraphic();
  if (on && g && IsActiveAndEnabled()) g->NotifyToggleOn(this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  ToggleGroup* g = group_.Get();
  // The one that is on stays on: the group needs one.
  if (isOn_ && g && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace Engine
