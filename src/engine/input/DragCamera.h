#pragma once
// Moves a camera by the world-space drag of the fingers that went down inside its screen
// rectangle, so the world follows the fingers. A position check, when set, is asked every frame
// with the new position: false keeps the camera where it is this frame, true moves it to the
// bounded position.
// Dampening eases the move over several frames; inertia keeps part of it gliding after the
// fingers lift.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Engine {

class DragCamera : public Component {
 public:
  using PositionCheck = std::function<bool(Vec3 newPosition, Vec3& boundedPosition)>;

  float Sensitivity = 1;
  // Larger is faster; negative moves the whole way at once.
  float Dampening = -1;
  // 0..1: the share of the remaining move kept after the fingers lift (needs Dampening >= 0).
  float Inertia = 0;
  bool IgnoreStartedOverGui = true;
  bool RequireStartInCamera = true;
  // The camera whose screen rectangle and size convert the drag; null: the camera on this
  // object. The move is applied to this object.
  Ref<Camera> camera;

  // Replaces the check; it is dropped once `owner` (when given) is destroyed.
  void SetPositionCheck(PositionCheck check, const Object* owner = nullptr);
  void ClearPositionCheck();
  bool HasPositionCheck() const;
  // World offset still to be applied by the dampening or the glide.
  Vec3 RemainingDelta() const { return remaining_; }
  Camera* TargetCamera() const;

 protected:
  void OnDisable() override { remaining_ = {}; }
  void Update() override;

 private:
  PositionCheck check_;
  std::shared_ptr<Lifeline> checkOwner_;
  bool checkOwned_ = false;
  Vec3 remaining_;
};

}  // namespace Engine
