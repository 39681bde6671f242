#pragma once
// Keeps the stage maker's two picture cameras on their frames in the UI (whatever the window
// size) and refits the picture when a frame changes.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace QuarvFindDifference::Common {

class StageMakerFindDifferenceController;

class StageMakerLayout : public Engine::Component {
 public:
  std::array<Engine::Ref<Engine::RectTransform>, 2> frames;
  std::array<Engine::Ref<Engine::Camera>, 2> cameras;
  Engine::Ref<StageMakerFindDifferenceController> controller;

 protected:
  void LateUpdate() override;

 private:
  std::array<Engine::RectF, 2> applied_{};
};

}  // namespace QuarvFindDifference::Common
