#pragma once
// Base of the show/hide animations an MgObject runs together. Put one or more derived
// animations (fade, move, scale, world move, link) on an object with an MgObject and call the
// MgObject; wait GetAnimBase()->AnimTime() for a show or hide to finish.
//
// Creation (Awake): finds the object's RectTransform, lets the derived class prepare
// (OnAnimCreate), then hides at once when hideOnAwake is set.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class MgAnimBase : public Engine::Component {
 public:
  static constexpr float ANIM_TIME = 0.5f;

  bool isCustomAnim = false;
  float customAnimTime = 0.5f;
  bool hideOnAwake = false;

  float AnimTime() const { return isCustomAnim ? customAnimTime : ANIM_TIME; }

  // Start showing (or hiding); `immediately` lands on the end state without animating.
  virtual void Show(bool immediately) { (void)immediately; }
  virtual void Hide(bool immediately) { (void)immediately; }

 protected:
  void Awake() final;
  // Called on creation, before hideOnAwake applies, to find what the animation drives.
  virtual void OnAnimCreate() {}

  // Replaces the running tween so a quick show-hide-show never has two tweens fighting.
  Engine::Tween& Track(Engine::Tween& tween);
  void KillRunning();

  Engine::Ref<Engine::RectTransform> rectTransform;

 private:
  Engine::Ref<Engine::Tween> running_;
};
