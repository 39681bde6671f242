#pragma once
// Makes the differences flash on the stage maker: while enabled, the second picture switches
// between its own copy and the first one, so every change blinks in place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace QuarvFindDifference::Common {

class DifferenceFlash : public Engine::Component {
 public:
  static constexpr float kHalfPeriodSeconds = 0.45f;

  Engine::Ref<Engine::SpriteRenderer> firstPicture;
  Engine::Ref<Engine::SpriteRenderer> secondPicture;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Engine::SpritePtr second_;
  double started_ = 0;
};

}  // namespace QuarvFindDifference::Common
