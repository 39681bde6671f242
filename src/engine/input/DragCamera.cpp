#include "engine/input/DragCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Dampening.h"
#include "engine/input/TouchInput.h"

namespace Engine {

Camera* DragCamera::TargetCamera() const {
  if (Camera* c = camera.Get()) return c;
  return GetGameObject().GetComponent<Camera>();
}

void DragCamera::SetPositionCheck(PositionCheck check, const Object* owner) {
  check_ = std::move(check);
  checkOwner_ = owner ? owner->GetLifeline() : nullptr;
  checkOwned_ = owner != nullptr;
}

void DragCamera::ClearPositionCheck() {
  SetPositionCheck(nullptr);
}

bool DragCamera::HasPositionCheck() const {
  return check_ && (!checkOwned_ || checkOwner_->target);
}

void DragCamera::Update() {
  Camera* target = TargetCamera();
  if (!target) return;
  FingerFilter filter;
  filter.ignoreStartedOverGui = IgnoreStartedOverGui;
  if (RequireStartInCamera) filter.startedInside = target->PixelRect();
  const std::vector<const Finger*> fingers = TouchInput::Of(GetWorld()).GetFingers(filter);
  if (!fingers.empty()) {
    // The camera goes against the fingers, so what is under them stays under them.
    Vec3 drag = target->ScreenToWorldPoint(TouchInput::LastScreenCenter(fingers)) -
                target->ScreenToWorldPoint(TouchInput::ScreenCenter(fingers));
    drag.z = 0;
    remaining_ += drag * Sensitivity;
  }
  // Real time: the feel of a drag must not change with the game's time scale.
  const float factor = DampenFactor(Dampening, GetWorld().GetTime().RealDeltaTime());
  const Vec3 step = remaining_ * factor;
  Vec3 left = remaining_ - step;
  if (fingers.empty() && Inertia > 0 && Dampening >= 0) left = Lerp(left, remaining_, Inertia);
  remaining_ = left;

  Transform& transform = GetTransform();
  Vec3 position = transform.Position() + step;
  if (HasPositionCheck()) {
    // Asked every frame, not only while dragging: a zoom out alone can push the view past its
    // bounds.
    Vec3 bounded = position;
    const PositionCheck check = check_;  // the check may replace itself while it runs
    if (!check(position, bounded)) return;
    position = bounded;
  } else {
    if (checkOwned_) ClearPositionCheck();  // its owner is gone
    if (step == Vec3{}) return;
  }
  transform.SetPosition(position);
}

}  // namespace Engine
