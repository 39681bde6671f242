/*
 * Matches each finger's press with its release. RunPhase stores the collider found under a press
 * in pressed_, looks again through ColliderAt on the release, and calls Click only if both lookups
 * give the same collider. The stored Ref is tested for null before use, since frames may pass
 * between the two.
 */
#include "engine/physics/ColliderClickDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Clickable2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace Engine {

ColliderClickDispatcher::ColliderClickDispatcher(World& world) : world_(world) {
  // The touch layer first, so its system runs before ours within the phase.
  TouchInput::Of(world_);
  system_ = world_.AddSystem(FramePhase::TouchEvents, [this] { RunPhase(); });
}

ColliderClickDispatcher::~ColliderClickDispatcher() {
  // The system's lambda captures this, so it must not outlive the object.
  world_.RemoveSystem(system_);
}

BoxCollider2D* ColliderClickDispatcher::ColliderAt(Vec2 screenPoint) const {
  const Graphics* graphics = world_.FindService<Graphics>();
  if (!graphics || !graphics->IsOpen()) return nullptr;
  const Physics2D& physics = Physics2D::Of(world_);
  const std::vector<Camera*> cameras = graphics->Cameras();
  // Cameras() sorts by ascending depth, so walking backwards starts with the camera drawn last, on
  // top. One that hits nothing lets the search go on to the camera behind it.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const Camera* camera = *it;
    if (!camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint)) continue;
    const Vec3 world = camera->ScreenToWorldPoint(screenPoint);
    if (BoxCollider2D* hit = physics.OverlapPoint(world.XY(), camera->cullingMask)) return hit;
  }
  return nullptr;
}

void ColliderClickDispatcher::RunPhase() {
  const TouchInput& touch = TouchInput::Of(world_);
  // By index and by copy: click handlers run in between.
  for (std::size_t i = 0; i < touch.Fingers().size(); ++i) {
    const Finger f = touch.Fingers()[i];
    if (f.down) {
      // Forgets an earlier press of this index whose release was not handled, so a new press over
      // UI or empty space cannot inherit its collider.
      pressed_.erase(f.index);
      BoxCollider2D* hit = f.startedOverGui ? nullptr : ColliderAt(f.startScreenPosition);
      if (hit) pressed_[f.index] = Ref<BoxCollider2D>(hit);
    }
    // Not an else branch: a finger that went down and up within one frame has both flags set and
    // still clicks.
    if (!f.up) continue;
    auto it = pressed_.find(f.index);
    if (it == pressed_.end()) continue;
    BoxCollider2D* pressed = it->second.Get();
    // Erased before any handler runs, so one press gives at most one click round.
    pressed_.erase(it);
    if (!pressed || touch.IsOverUi(f.screenPosition)) continue;
    if (ColliderAt(f.screenPosition) == pressed) Click(*pressed);
  }
}

void ColliderClickDispatcher::Click(BoxCollider2D& collider) {
  for (Clickable2D* clickable : collider.GetGameObject().GetComponents<Clickable2D>())
    if (clickable->IsActiveAndEnabled()) clickable->onClick.Invoke();
}

}  // namespace Engine
