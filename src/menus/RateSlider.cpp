/*
 * Shows a slider's value as lit stars; Start falls back to the slider on its own object, then
 * listens and applies the current value once.
 */
#include "menus/RateSlider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

void RateSlider::Start() {
  if (!m_Slider) m_Slider = GetGameObject().GetComponent<Engine::Slider>();
  if (Engine::Slider* slider = m_Slider.Get()) {
    slider->onValueChanged.Add([this](float value) { OnSliderChange(value); }, this);
    OnSliderChange(slider->Value());
  }
}

void RateSlider::OnSliderChange(float value) {
  const int lit = static_cast<int>(std::floor(value));
  // A value of 3 lights indices 0 to 2. At 0 the limit is -1, so the index is cast to int: an
  // unsigned comparison would light every star.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (Engine::GameObject* star = stars[i].Get()) star->SetActive(static_cast<int>(i) <= lit - 1);
}
