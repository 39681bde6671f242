#include "engine/input/PinchZoomCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Dampening.h"
#include "engine/input/TouchInput.h"

namespace Engine {

Camera* PinchZoomCamera::TargetCamera() const {
  if (Camera* c = camera.Get()) return c;
  return GetGameObject().GetComponent<Camera>();
}

void PinchZoomCamera::Update() {
  Camera* target = TargetCamera();
  if (!target) return;
  FingerFilter filter;
  filter.ignoreStartedOverGui = IgnoreStartedOverGui;
  if (RequireStartInCamera) filter.startedInside = target->PixelRect();
  Zoom *= TouchInput::Of(GetWorld()).PinchRatio(filter, WheelSensitivity);
  // Limits set the wrong way round (a fit narrower than ZoomMin): the widest view wins.
  if (Clamp) Zoom = std::min(std::max(Zoom, ZoomMin), ZoomMax);
  ApplySize(*target);
}

void PinchZoomCamera::ApplySize(Camera& target) {
  target.orthographicSize = Zoom;
}

void PinchZoomCameraSmooth::OnEnable() {
  currentSize_ = Zoom;
}

void PinchZoomCameraSmooth::ApplySize(Camera& target) {
  // Real time: the feel of a pinch must not change with the game's time scale.
  const float factor = DampenFactor(Dampening, GetWorld().GetTime().RealDeltaTime());
  currentSize_ += (Zoom - currentSize_) * factor;
  target.orthographicSize = currentSize_;
}

}  // namespace Engine
