/*
 * Loops a hint hand between two points with a coroutine that starts one tween per lap. Showing it
 * applies the player's accessibility options first, then replaces a guide that is still running;
 * hiding it ends the coroutine and the tween together.
 */
#include "round/DragGuide.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "menus/AccessibilityOptions.h"

void DragGuide::ShowDragGuide(Engine::Vec3 beginPos, Engine::Vec3 endPos, bool circleEnd) {
  (void)circleEnd;
  showingHandGuide = true;
  Engine::GameObject* hand = handGuide.Get();
  if (!hand) {
    Engine::Log::Warning("DragGuide on '{}' has no hand to show", GetGameObject().Name());
    return;
  }
  hand->SetActive(true);
  ApplyLook(*hand);
  // Without this, a second hint would leave the earlier loop moving the same hand.
  StopGuide();
  guide_ = StartCoroutine(Guide(beginPos, endPos));
}

void DragGuide::ApplyLook(Engine::GameObject& hand) {
  const bool bold = AccessibilityOptions::HighContrast();
  if (Engine::GameObject* rim = outline.Get()) rim->SetActive(bold);
  // The hand's own scale belongs to its tapping; the guide's object carries the larger size.
  const float scale = bold ? kHighContrastScale : 1.f;
  GetTransform().SetLocalScale({scale, scale, 1});
  auto* player = hand.GetComponent<Engine::AnimationPlayer>();
  if (!player) return;
  if (AccessibilityOptions::ReduceMotion()) {
    // Still: no pressing and tilting, the hand simply rests on the difference.
    player->Stop();
    player->SetEnabled(false);
    // A disabled player no longer drives the pose, so the resting rotation and scale are set here.
    hand.GetTransform().SetLocalRotation(0);
    hand.GetTransform().SetLocalScale({handScale, handScale, 1});
  } else if (!player->Enabled()) {
    player->SetEnabled(true);
  }
}

void DragGuide::HideDragGuide() {
  StopGuide();
  showingHandGuide = false;
  if (Engine::GameObject* hand = handGuide.Get()) hand->SetActive(false);
}

void DragGuide::StopGuide() {
  // Both have to stop: the coroutine alone would leave the current move running, the tween alone
  // would let the next lap start another.
  Engine::TweenManager::Of(GetWorld()).Kill(static_cast<std::int64_t>(DRAG_GUIDE_TWEEN_ID));
  if (guide_) StopCoroutine(guide_);
  guide_ = {};
}

Engine::Coroutine DragGuide::Guide(Engine::Vec3 beginPos, Engine::Vec3 endPos) {
  while (true) {
    Engine::GameObject* hand = handGuide.Get();
    if (!hand) co_return;
    hand->GetTransform().SetPosition(beginPos);
    co_await Engine::WaitSeconds(0.5);
    // Looked up again because the hand may have gone during the wait.
    hand = handGuide.Get();
    if (!hand) co_return;
    Engine::DoMove(hand->GetTransform(), endPos, handGuideMoveTime)
        .SetEase(Engine::Ease::InOutSine)
        .SetId(DRAG_GUIDE_TWEEN_ID);
    // With the default move time of 1.5 a lap lasts 0.5 + 1.5 + 0.5 = 2.5 seconds.
    co_await Engine::WaitSeconds(handGuideMoveTime + 0.5);
  }
}
