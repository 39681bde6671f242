#pragma once
// The floating form of the hint prompt: a get-hint button that appears when the player seems
// stuck (see HintPromptBase), with a radial ring that empties while it stays, and goes again.
// Its component sits on a holder that stays on; `promptObject` is what is switched on and off
// (the show/hide object's own object when unset).
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "round/HintPromptBase.h"
#include "round/MgObject.h"

namespace QuarvFindDifference::Gameplay {

class FloatingGetHintPrompt : public HintPromptBase {
 public:
  static constexpr float kShowInterval = 15;

  FloatingGetHintPrompt() : HintPromptBase(kShowInterval) {}

  Engine::Ref<MgObject> mgObject;
  Engine::Ref<Engine::Button> getHintButton;
  Engine::Ref<Engine::Image> timeCountdownRadial;
  Engine::Ref<Engine::GameObject> promptObject;

  void Show() override;
  // Ends the current showing at the sequence's next step.
  void Hide() { forceHide = true; }

 private:
  Engine::GameObject* PromptObject() const;
  Engine::Coroutine CoShowing();
};

}  // namespace QuarvFindDifference::Gameplay
