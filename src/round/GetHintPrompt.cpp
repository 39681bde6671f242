#include "round/GetHintPrompt.h"

#include "menus/AccessibilityOptions.h"

#include "engine/core/GameObject.h"

namespace QuarvFindDifference::Gameplay {

void GetHintPrompt::Show() {
  isShowing = true;
  forceHide = false;
  StartCoroutine(CoShowing());
  LogShown();
}

void GetHintPrompt::ForceHide() {
  forceHide = true;
  if (IsActiveAndEnabled()) StartCoroutine(CoHide(true));
}

Engine::Coroutine GetHintPrompt::CoShowing() {
  // Reduced motion: the bubble neither sways nor shakes.
  if (Engine::Animator* sway = animator.Get()) {
    sway->SetEnabled(!AccessibilityOptions::ReduceMotion());
    if (!sway->Enabled()) sway->GetTransform().SetLocalRotation(0);
  }
  onShow.Invoke();
  // Counted in steps rather than measured, so it stays a little longer at usual frame rates.
  float stayed = 0;
  while (stayed < stayTime && !forceHide) {
    co_await Engine::WaitSeconds(kStayStep);
    stayed += kStayStep;
  }
  // A forced hide has its own sequence running already.
  if (!forceHide) co_await CoHide(false);
}

Engine::Coroutine GetHintPrompt::CoHide(bool deactivate) {
  if (Engine::Animator* shaker = animator.Get();
      shaker && shaker->HasState(kShakeState) && !AccessibilityOptions::ReduceMotion())
    shaker->Play(kShakeState);
  co_await Engine::NextFrame();
  onHide.Invoke();
  wrongCount = 0;
  isShowing = false;
  timerGetHintPrompt = showInterval;
  if (deactivate) GetGameObject().SetActive(false);
}

}  // namespace QuarvFindDifference::Gameplay
