/*
 * Slides an object between two points by tween, with Show and Hide sharing one move routine so
 * that a new slide replaces the running one.
 */
#include "round/MgWorldMove.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "menus/AccessibilityOptions.h"

void MgWorldMove::Show(bool immediately) {
  GetTransform().SetPosition({startPos.x, startPos.y, 0});
  MoveTo(endPos, immediately);
}

void MgWorldMove::Hide(bool immediately) {
  MoveTo(startPos, immediately);
}

void MgWorldMove::MoveTo(Engine::Vec2 target, bool immediately) {
  // Read after Show has set world depth 0, so the slide changes only x and y.
  const float z = GetTransform().LocalPosition().z;
  // Reduced motion: it lands at once; callers still wait the animation's time.
  const float duration = immediately || AccessibilityOptions::ReduceMotion() ? 0.f : AnimTime();
  Track(Engine::DoLocalMove(GetTransform(), {target.x, target.y, z}, duration)
            .SetEase(easeType)
            .SetRealTime());
}
