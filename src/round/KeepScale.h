#pragma once
// Adapts a world object laid out for the reference screen to the fitted camera once, on its
// first frame: scale times GetScaleRatio(), world y plus GetAdaptDelta().
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "round/CameraScreenResolution.h"

class KeepScale : public Engine::Component {
 public:
  Engine::Ref<CameraScreenResolution> screenResolution;

 protected:
  void Start() override;
};
