/*
 * Gives a page its mask and group alpha, fades it in on request and calls OnShown when the fade
 * ends. A page whose root object carries no TabController counts as standing alone: it activates
 * itself in Awake and reports itself shown after a delay.
 */
#include "screenstack/TabSubController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "screenstack/Manager.h"
#include "screenstack/TabController.h"

namespace Ovix::View {

void TabSubController::OnActive(const std::any&) {}

void TabSubController::Awake() {
  m_AnimationDuration = Manager::SceneAnimationDuration();
  m_ShowEase = GetEasingFunction(EaseType::easeInQuad);
  Engine::GameObject& object = GetGameObject();
  Engine::EnsureRectTransform(object);
  m_Group = object.GetComponent<Engine::CanvasGroup>();
  // Hide and the fade both work through this group, so a page without one gets it here.
  if (!m_Group) m_Group = &object.AddComponent<Engine::CanvasGroup>();
  // The page clips its content to its own rectangle.
  if (!object.GetComponent<Engine::Image>()) object.AddComponent<Engine::Image>();
  if (!object.GetComponent<Engine::Mask>()) object.AddComponent<Engine::Mask>();
  if (!object.Root().GetComponent<TabController>()) {
    standAlone_ = true;
    // With no controller to call OnActive, the page does so itself, with empty data.
    OnActive({});
  }
}

void TabSubController::Start() {
  // Started here rather than on creation: a sequence needs its owner to be live.
  if (standAlone_) StartCoroutine(ShowStandAlone());
}

Engine::Coroutine TabSubController::ShowStandAlone() {
  // Waits as long as a screen transition is set to last, in place of an animation whose end would
  // call OnShown.
  co_await Engine::WaitSeconds(Manager::SceneAnimationDuration());
  OnShown();
}

// Changes only the alpha; the object stays active and keeps updating, which the fade needs.
void TabSubController::Hide() {
  if (Engine::CanvasGroup* group = m_Group.Get()) group->alpha = 0;
}

void TabSubController::FadeIn() {
  // Read again on each fade, since the setting may have changed after Awake.
  m_AnimationDuration = Manager::SceneAnimationDuration();
  // With no time to fade, the page jumps to full alpha and the end is called by hand, so OnShown
  // still arrives.
  if (m_AnimationDuration <= 0) {
    ApplyProgress(1);
    OnEndAnimation();
    return;
  }
  Play();
}

void TabSubController::ApplyProgress(float progress) {
  // The quadratic ease-in starts slowly: at progress 0.5 the alpha is 0.25.
  if (Engine::CanvasGroup* group = m_Group.Get()) group->alpha = m_ShowEase(0, 1, progress);
}

void TabSubController::OnEndAnimation() {
  OnShown();
}

}  // namespace Ovix::View
