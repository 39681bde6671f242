#pragma once
// Keeps a pop-up's transition to the player's motion option: with reduce motion on
// (AccessibilityOptions::ReduceMotion) the pop-up fades in and out instead of popping or
// sliding. Switched between transitions only, never in the middle of one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screenstack/SceneDefaultAnimation.h"

class PopupMotion final : public Engine::Component {
 public:
  using Animation = Ovix::View::SceneDefaultAnimation;

  Engine::Ref<Animation> animation;
  Animation::AnimationType designed = Animation::AnimationType::Scale;

 protected:
  void Awake() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};
