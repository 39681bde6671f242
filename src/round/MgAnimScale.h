#pragma once
// Scales the object up to 1 on show and down to 0 on hide, on game time (it stands still while
// the game is paused). The object starts at scale 0, so it is invisible until shown.
#include "engine/tween/Ease.h"
#include "round/MgAnimBase.h"

class MgAnimScale : public MgAnimBase {
 public:
  Engine::Ease showEaseType = Engine::Ease::OutBack;
  Engine::Ease hideEaseType = Engine::Ease::InBack;

  void Show(bool immediately) override { ScaleTo(1, showEaseType, immediately); }
  void Hide(bool immediately) override { ScaleTo(0, hideEaseType, immediately); }

 protected:
  void OnAnimCreate() override;

 private:
  void ScaleTo(float scale, Engine::Ease ease, bool immediately);
};
