/*
 * Turns a press into a tint and a scale on the widget's object. A pointer down saves the current
 * scale before applying the pressed one, and both pointer up and disabling end in the same
 * release, which puts the saved scale back. The tint is worked out again every LateUpdate, so a
 * change in interactability shows without a notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent()) {
    bool stop = false;
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->IsActiveAndEnabled()) continue;
      if (!g->interactable) return false;
      // Stops the climb only once the other groups on this object have been checked, so one of
      // them can still refuse.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return true;
  }
  return true;
}

bool Selectable::IsInteractable() const {
  return interactable && GroupsAllowInteraction(GetGameObject());
}

void Selectable::Awake() {
  EnsureRectTransform(GetGameObject());
  if (!targetGraphic) targetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  Release();
}

void Selectable::LateUpdate() {
  ApplyState();
}

void Selectable::ApplyState() {
  // A graphic added after the widget still gets tinted.
  if (!targetGraphic) targetGraphic = GetGameObject().GetComponent<Graphic>();
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  if (!IsInteractable())
    g->SetStateTint(disabledColor);
  else
    g->SetStateTint(pressed_ ? pressedColor : normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
  // A second press while held would save the already scaled value as the unpressed one, and
  // release would restore that.
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  Transform& t = GetTransform();
  unpressedScale_ = t.LocalScale();
  if (pressedScale != 1) t.SetLocalScale(unpressedScale_ * pressedScale);
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  Release();
}

void Selectable::Release() {
  if (!pressed_) return;
  pressed_ = false;
  if (pressedScale != 1) GetTransform().SetLocalScale(unpressedScale_);
  ApplyState();
}

}  // namespace Engine
