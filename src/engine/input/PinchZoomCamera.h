#pragma once
// Zooms a camera with the pinch of the fingers (and the mouse wheel) that went down inside the
// camera's screen rectangle. `Zoom` is the wanted size; zooming in makes it smaller. With two
// picture cameras side by side each zooms only under its own fingers, and a pinch over the
// rest of the screen zooms neither; switch `RequireStartInCamera` off for a camera that should
// follow pinches anywhere.
//
// A zoom keeps the world point under the gesture where it is on screen: the point between the
// fingers, or the mouse pointer for the wheel. A size set from outside zooms about the centre.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Engine {

class PinchZoomCamera : public Component {
 public:
  float Zoom = 50;
  float ZoomMin = 10;
  float ZoomMax = 60;
  bool Clamp = true;
  bool IgnoreStartedOverGui = true;
  bool RequireStartInCamera = true;
  // A wheel step of 1 multiplies the size by 1 - WheelSensitivity.
  float WheelSensitivity = 0.1f;
  // The camera zoomed; null: the camera on this object.
  Ref<Camera> camera;
  // Cameras that show this camera's view elsewhere on screen (copies that mimic it): a gesture
  // over one of them zooms about the same spot of the view.
  std::vector<Ref<Camera>> linkedViews;

  // 1 when fully zoomed out, 2 at twice the magnification.
  float ZoomRatio() const { return ZoomMax / Zoom; }
  // After the camera is fitted to the screen: the fitted size is the widest view.
  void SetFittedSize(float size) { Zoom = ZoomMax = size; }
  Camera* TargetCamera() const;

 protected:
  void Update() override;
  // Called every frame, after Zoom was updated, to give the camera its size.
  virtual void ApplySize(Camera& target);

 private:
  // `screen` as a point of the target's own viewport, when it lies over a linked view.
  Vec2 InTargetView(const Camera& target, Vec2 screen) const;

  // Where the last gesture zoomed about, kept while the smoothing variant eases on.
  std::optional<Vec2> focal_;
  float lastZoom_ = 0;
};

// Eases the camera's size toward `Zoom` instead of jumping to it.
class PinchZoomCameraSmooth : public PinchZoomCamera {
 public:
  // Larger is faster; negative jumps straight to Zoom.
  float Dampening = 10;
  float CurrentSize() const { return currentSize_; }

 protected:
  void OnEnable() override;
  void ApplySize(Camera& target) override;

 private:
  float currentSize_ = 0;
};

}  // namespace Engine
