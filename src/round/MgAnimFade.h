#pragma once
// Fades the object's CanvasGroup to 1 on show and 0 on hide, on real time so it also runs
// while the game is paused.
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "round/MgAnimBase.h"

class MgAnimFade : public MgAnimBase {
 public:
  Engine::Ease easeType = Engine::Ease::Linear;

  void Show(bool immediately) override { FadeTo(1, immediately); }
  void Hide(bool immediately) override { FadeTo(0, immediately); }

 protected:
  void OnAnimCreate() override;

 private:
  void FadeTo(float alpha, bool immediately);
  Engine::Ref<Engine::CanvasGroup> group_;
};
