#include "round/MgAnimFade.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

void MgAnimFade::OnAnimCreate() {
  Engine::CanvasGroup* group = GetGameObject().GetComponent<Engine::CanvasGroup>();
  if (!group) {
    // Without a group there is nothing to fade; one is added so the object still shows and hides.
    Engine::Log::Warning("MgAnimFade on '{}' has no CanvasGroup; adding one",
                         GetGameObject().Name());
    group = &GetGameObject().AddComponent<Engine::CanvasGroup>();
  }
  group_ = group;
}

void MgAnimFade::FadeTo(float alpha, bool immediately) {
  Engine::CanvasGroup* group = group_.Get();
  if (!group) return;
  if (immediately) {
    KillRunning();
    group->SetAlpha(alpha);
    return;
  }
  Track(Engine::DoFade(*group, alpha, AnimTime()).SetEase(easeType).SetRealTime());
}
