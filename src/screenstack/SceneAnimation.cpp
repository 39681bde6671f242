/*
 * Holds a requested show or hide for a few updates, then runs it through the virtual Show or Hide,
 * and passes the end on to the Manager. One pending state and one counter serve both directions,
 * so only the latest request is carried out. Subclasses put their motion in Show and Hide and call
 * OnShown or OnHidden when it ends.
 */
#include "screenstack/SceneAnimation.h"

#include "engine/log/Log.h"
#include "screenstack/Controller.h"
#include "screenstack/Manager.h"

namespace Ovix::View {

void SceneAnimation::StartShow() {
  m_StartState = StartState::SHOW;
  m_FrameCounter = 0;
}

void SceneAnimation::StartHide() {
  m_StartState = StartState::HIDE;
  m_FrameCounter = 0;
}

void SceneAnimation::HideBeforeShowing() {}

// Without motion there is nothing to wait for, so the end is reported within the same call.
void SceneAnimation::Show() {
  OnShown();
}

void SceneAnimation::Hide() {
  OnHidden();
}

void SceneAnimation::OnShown() {
  if (Controller* controller = m_Controller.Get())
    Manager::OnShown(*controller);
  else
    Engine::Log::Error("Transition animation on '{}' has no screen to report to",
                       GetGameObject().Name());
}

void SceneAnimation::OnHidden() {
  if (Controller* controller = m_Controller.Get())
    Manager::OnHidden(*controller);
  else
    Engine::Log::Error("Transition animation on '{}' has no screen to report to",
                       GetGameObject().Name());
}

void SceneAnimation::Start() {
  // The main screen keeps its pose; other screens move to the start of their show animation before
  // the wait is over.
  if (m_Controller.Get() != Manager::MainController()) HideBeforeShowing();
}

void SceneAnimation::Update() {
  Tweener::Update();
  if (m_StartState == StartState::IDLE) return;
  // With a wait of 4, the updates that count 1, 2 and 3 return here and the fourth starts the
  // animation.
  if (++m_FrameCounter < WAIT_ANIM_FRAME) return;
  const StartState request = m_StartState;
  // Cleared before the call, because Show may report its end at once, and a request made in answer
  // must not be wiped afterwards.
  m_StartState = StartState::IDLE;
  if (request == StartState::SHOW)
    Show();
  else
    Hide();
}

}  // namespace Ovix::View
