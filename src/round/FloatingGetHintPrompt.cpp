/*
 * Runs one showing of the hint prompt as a coroutine. Show switches the object on and enables the
 * button, then CoShowing drains the ring until the stay time is up or forceHide is set, starts the
 * hide, resets the counters and switches the object off. isShowing stays true until that last
 * step.
 */
#include "round/FloatingGetHintPrompt.h"

namespace QuarvFindDifference::Gameplay {

Engine::GameObject* FloatingGetHintPrompt::PromptObject() const {
  if (Engine::GameObject* object = promptObject.Get()) return object;
  if (MgObject* shown = mgObject.Get()) return &shown->GetGameObject();
  return nullptr;
}

void FloatingGetHintPrompt::Show() {
  if (Engine::GameObject* object = PromptObject()) object->SetActive(true);
  isShowing = true;
  // Cleared before the coroutine starts, since a leftover request would end the new showing at
  // once.
  forceHide = false;
  if (Engine::Button* button = getHintButton.Get()) button->interactable = true;
  StartCoroutine(CoShowing());
  LogShown();
}

Engine::Coroutine FloatingGetHintPrompt::CoShowing() {
  if (MgObject* shown = mgObject.Get()) shown->Show(false);
  Engine::Image* radial = timeCountdownRadial.Get();
  if (radial) radial->color = {1, 1, 1, 1};
  float stayed = 0;
  while (!forceHide && stayed < stayTime) {
    // Counted before the wait, so the ring is already empty when the last step begins.
    stayed += kStayStep;
    if ((radial = timeCountdownRadial.Get()))
      radial->SetFillAmount(stayTime > 0 ? 1 - stayed / stayTime : 0);
    co_await Engine::WaitSeconds(kStayStep);
  }
  float hideTime = MgAnimBase::ANIM_TIME;
  if (MgObject* shown = mgObject.Get()) {
    shown->Hide(false);
    if (const MgAnimBase* anim = shown->GetAnimBase()) hideTime = anim->AnimTime();
  }
  if (Engine::Button* button = getHintButton.Get()) button->interactable = false;
  wrongCount = 0;
  timerGetHintPrompt = showInterval;
  // The object has to stay on while its hide animation plays.
  co_await Engine::WaitSeconds(hideTime);
  if (Engine::GameObject* object = PromptObject()) object->SetActive(false);
  isShowing = false;
}

}  // namespace QuarvFindDifference::Gameplay
