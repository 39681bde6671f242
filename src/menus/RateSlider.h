#pragma once
// The rating pop-up's row of stars, mirroring a slider: a value of n lights the first n stars.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Slider;
}  // namespace Engine

class RateSlider final : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> stars;
  Engine::Ref<Engine::Slider> m_Slider;

  void OnSliderChange(float value);

 protected:
  void Start() override;
};
