/*
 * Passes slider changes to the image's alpha; the image keeps its own opacity until the slider
 * first reports a change.
 */
#include "menus/OpacitySlider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

void OpacitySlider::Awake() {
  if (!m_Image) m_Image = GetGameObject().GetComponent<Engine::Image>();
  if (auto* slider = GetGameObject().GetComponent<Engine::Slider>())
    slider->onValueChanged.Add([this](float value) { SetAlpha(value); }, this);
}

void OpacitySlider::SetAlpha(float value) {
  if (m_Image) m_Image->SetAlpha(value);
}
