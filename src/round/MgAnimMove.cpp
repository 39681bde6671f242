#include "round/MgAnimMove.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "menus/AccessibilityOptions.h"

void MgAnimMove::Show(bool immediately) {
  Engine::RectTransform* rect = rectTransform.Get();
  if (!rect) {
    Engine::Log::Warning("MgAnimMove on '{}' has no RectTransform to move", GetGameObject().Name());
    return;
  }
  // A show restarts from startPos even if the object is halfway, whereas a hide slides from
  // wherever it is now.
  rect->anchoredPosition = startPos;
  MoveTo(endPos, immediately);
}

void MgAnimMove::Hide(bool immediately) {
  MoveTo(startPos, immediately);
}

void MgAnimMove::MoveTo(Engine::Vec2 target, bool immediately) {
  Engine::RectTransform* rect = rectTransform.Get();
  if (!rect) return;
  // Immediately still goes through a zero-length tween, landing at the next tween step.
  // Reduced motion: it lands at once; callers still wait the animation's time.
  const float duration = immediately || AccessibilityOptions::ReduceMotion() ? 0.f : AnimTime();
  Track(Engine::DoAnchorPos(*rect, target, duration).SetEase(easeType).SetRealTime());
}
