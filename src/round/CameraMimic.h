#pragma once
// Makes the camera on its object copy another every frame (size and local position), so a
// second view (the other copy of the picture, an overlay camera) zooms and pans with the first.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class CameraMimic : public Engine::Component {
 public:
  Engine::Ref<Engine::Camera> sourceCamera;

 protected:
  void Start() override;
  // After the source's pinch and drag of this frame.
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::Camera> camera_;
};
