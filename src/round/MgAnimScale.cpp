/*
 * An immediate change kills the running tween first, or its next step would overwrite the scale
 * just set.
 */
#include "round/MgAnimScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void MgAnimScale::OnAnimCreate() {
  GetTransform().SetLocalScale({0, 0, 0});
}

void MgAnimScale::ScaleTo(float scale, Engine::Ease ease, bool immediately) {
  if (immediately) {
    KillRunning();
    GetTransform().SetLocalScale({scale, scale, scale});
    return;
  }
  Track(Engine::DoScale(GetTransform(), scale, AnimTime()).SetEase(ease));
}
