#include "round/MgAnimScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "menus/AccessibilityOptions.h"

void MgAnimScale::OnAnimCreate() {
  GetTransform().SetLocalScale({0, 0, 0});
}

void MgAnimScale::ScaleTo(float scale, Engine::Ease ease, bool immediately) {
  // Reduced motion: no popping; callers still wait the animation's time, so timings stay.
  if (immediately || AccessibilityOptions::ReduceMotion()) {
    KillRunning();
    GetTransform().SetLocalScale({scale, scale, scale});
    return;
  }
  Track(Engine::DoScale(GetTransform(), scale, AnimTime()).SetEase(ease));
}
