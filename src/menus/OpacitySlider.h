#pragma once
// Sets an image's opacity from a slider, keeping its colour. The image is the one on this object
// unless set; a slider on this object drives it by itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class OpacitySlider final : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> m_Image;

  void SetAlpha(float value);

 protected:
  void Awake() override;
};
