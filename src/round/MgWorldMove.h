#pragma once
// Moves a world-space object: show puts it at startPos (world, depth 0) and moves its local
// position to endPos; hide moves its local position back to startPos. Real time.
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "round/MgAnimBase.h"

class MgWorldMove : public MgAnimBase {
 public:
  Engine::Ease easeType = Engine::Ease::OutQuad;
  Engine::Vec2 startPos;
  Engine::Vec2 endPos;

  void Show(bool immediately) override;
  void Hide(bool immediately) override;

 private:
  void MoveTo(Engine::Vec2 target, bool immediately);
};
