#pragma once
// A screen's transition animation. The stack asks for a show or hide; the animation waits
// WAIT_ANIM_FRAME per-frame steps (so the new screen's objects have settled), plays, and reports
// the end back to the stack exactly once per request. This base has no motion.
#include "engine/core/Ref.h"
#include "screenstack/Tweener.h"

namespace Ovix::View {

class Controller;

class SceneAnimation : public Tweener {
 public:
  static constexpr int WAIT_ANIM_FRAME = 4;
  enum class StartState { IDLE, SHOW, HIDE };

  Engine::Ref<Controller> m_Controller;

  // A new request replaces a pending one and restarts the count.
  void StartShow();
  void StartHide();
  StartState PendingRequest() const { return m_StartState; }

 protected:
  // On the first frame of a pop-up: take the pose the show animation starts from.
  virtual void HideBeforeShowing();
  // When the wait is over; must end with OnShown() or OnHidden().
  virtual void Show();
  virtual void Hide();
  void OnShown();
  void OnHidden();

  void Start() override;
  void Update() override;

  StartState m_StartState = StartState::IDLE;
  int m_FrameCounter = 0;
};

}  // namespace Ovix::View
