#pragma once
// Slides the object's anchored position from startPos to endPos on show and back on hide, on
// real time. Needs a RectTransform on the object.
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "round/MgAnimBase.h"

class MgAnimMove : public MgAnimBase {
 public:
  Engine::Ease easeType = Engine::Ease::OutQuad;
  Engine::Vec2 startPos;
  Engine::Vec2 endPos;

  void Show(bool immediately) override;
  void Hide(bool immediately) override;

 private:
  void MoveTo(Engine::Vec2 target, bool immediately);
};
