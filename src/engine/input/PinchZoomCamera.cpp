/*
 * Multiplies the wanted size by the frame's pinch and wheel ratio, clamps it, and moves the camera
 * so the world point under the gesture stays put on screen. Update sets Zoom, hands it to the
 * virtual ApplySize, then measures the shift from the size ApplySize really set. An eased size
 * therefore keeps its anchor on frames after the gesture ends.
 */
#include "engine/input/PinchZoomCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Dampening.h"
#include "engine/input/Input.h"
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
  const TouchInput& touch = TouchInput::Of(GetWorld());
  // A size set from outside (the hint zooms out) has no gesture to follow.
  if (Zoom != lastZoom_) focal_.reset();
  const float ratio = touch.PinchRatio(filter, WheelSensitivity);
  if (std::isfinite(ratio) && ratio > 0 && ratio != 1) {
    // Two fingers going from 100 to 200 pixels apart give a ratio of 0.5, so a Zoom of 50 becomes
    // 25.
    Zoom *= ratio;
    const std::vector<const Finger*> fingers = touch.GetFingers(filter);
    focal_ = InTargetView(*target, fingers.size() >= 2 ? TouchInput::ScreenCenter(fingers)
                                                       : Input::Of(GetWorld()).MousePosition());
  }
  if (!std::isfinite(Zoom)) Zoom = ZoomMax;
  // Limits set the wrong way round (a fit narrower than ZoomMin): the widest view wins.
  if (Clamp) Zoom = std::min(std::max(Zoom, ZoomMin), ZoomMax);
  // Stored after clamping, so the clamp's own change is not taken for an outside one next frame.
  lastZoom_ = Zoom;

  const float before = target->orthographicSize;
  // Read before the size changes: the same pixel maps to another world point afterwards, and the
  // difference is the shift.
  const Vec3 anchor = focal_ ? target->ScreenToWorldPoint(*focal_) : Vec3{};
  ApplySize(*target);
  if (!focal_ || target->orthographicSize == before) return;
  Vec3 shift = anchor - target->ScreenToWorldPoint(*focal_);
  shift.z = 0;
  Transform& transform = target->GetTransform();
  transform.SetPosition(transform.Position() + shift);
}

Vec2 PinchZoomCamera::InTargetView(const Camera& target, Vec2 screen) const {
  if (target.PixelRect().Contains(screen)) return screen;
  for (const Ref<Camera>& ref : linkedViews)
    if (const Camera* view = ref.Get(); view && view->PixelRect().Contains(screen))
      return target.ViewportToScreenPoint(view->ScreenToViewportPoint(screen));
  return screen;
}

void PinchZoomCamera::ApplySize(Camera& target) {
  target.orthographicSize = Zoom;
}

void PinchZoomCameraSmooth::OnEnable() {
  // Starts at the wanted size, so enabling does not ease up from 0.
  currentSize_ = Zoom;
}

void PinchZoomCameraSmooth::ApplySize(Camera& target) {
  // Real time: the feel of a pinch must not change with the game's time scale.
  const float factor = DampenFactor(Dampening, GetWorld().GetTime().RealDeltaTime());
  // With a factor of 0.2, a size of 50 heading for 25 becomes 45.
  currentSize_ += (Zoom - currentSize_) * factor;
  target.orthographicSize = currentSize_;
}

}  // namespace Engine
