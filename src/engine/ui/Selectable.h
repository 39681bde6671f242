#pragma once
// Base of the interactive widgets: the interactable flag (combined with the CanvasGroups above),
// the tint of the target graphic by state (normal, pressed, disabled) and the pressed scale,
// applied to the object's Transform while held and undone on release.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  // Tinted by state; the first Graphic on the object when not set.
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Multiplies the local scale while pressed (1: no change).
  float pressedScale = 1;

  // Own flag, and every CanvasGroup above allows interaction.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  // The graphic's tint for the current state.
  void ApplyState();

 private:
  void Release();
  bool pressed_ = false;
  Vec3 unpressedScale_{1, 1, 1};
};

// Whether every CanvasGroup from `object` up lets its subtree be used.
bool GroupsAllowInteraction(const class GameObject& object);

}  // namespace Engine
