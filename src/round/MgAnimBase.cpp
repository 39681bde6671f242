/*
 * Track kills the stored tween before keeping the new one, and OnAnimCreate precedes Hide because
 * Hide uses what it finds.
 */
#include "round/MgAnimBase.h"

#include "engine/core/GameObject.h"

void MgAnimBase::Awake() {
  rectTransform = GetGameObject().GetComponent<Engine::RectTransform>();
  OnAnimCreate();
  if (hideOnAwake) Hide(true);
}

Engine::Tween& MgAnimBase::Track(Engine::Tween& tween) {
  KillRunning();
  running_ = Engine::Ref<Engine::Tween>(tween);
  return tween;
}

void MgAnimBase::KillRunning() {
  if (Engine::Tween* t = running_.Get()) t->Kill();
  running_.Reset();
}
