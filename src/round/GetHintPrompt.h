#pragma once
// The prompt by the game screen's hint button: shows for `stayTime` when the player seems stuck
// (see HintPromptBase), shakes, and hides again. The screen force-hides it when a hint is used;
// a force-hidden prompt switches its object off and does not come back on that screen.
#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "round/HintPromptBase.h"

namespace QuarvFindDifference::Gameplay {

class GetHintPrompt : public HintPromptBase {
 public:
  static constexpr float kShowInterval = 7;
  static constexpr const char* kShakeState = "Shake";

  GetHintPrompt() : HintPromptBase(kShowInterval) {}

  // Configured with the screen: what appears and goes with the prompt.
  Engine::HandlerList<> onShow;
  Engine::HandlerList<> onHide;
  Engine::Ref<Engine::Animator> animator;

  void Show() override;
  void ForceHide();

 private:
  Engine::Coroutine CoShowing();
  Engine::Coroutine CoHide(bool deactivate);
};

}  // namespace QuarvFindDifference::Gameplay
