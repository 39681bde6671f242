#pragma once
// Keeps a world object the same size on screen while its camera zooms: every frame its scale
// becomes camera size / referenceOrthographicSize. Used for markers that must stay tappable.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class ChangeScaleOnZoom : public Engine::Component {
 public:
  Engine::Ref<Engine::Camera> camera;
  float referenceOrthographicSize = 1;

 protected:
  // After the tweens and the pinch of this frame, so the scale matches what is drawn.
  void LateUpdate() override;
};
