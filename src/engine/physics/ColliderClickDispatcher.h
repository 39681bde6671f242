#pragma once
// Turns fingers into collider clicks. On a press it finds the front collider under the finger
// through the cameras, the one of highest depth first (only cameras whose screen rectangle holds
// the finger, only the layers they see); on the release it looks again, and when it finds the
// same collider it raises `onClick` of the Clickable2D components on that collider's object.
// It runs in the TouchEvents phase right after the touch layer.
#include <cstdint>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {

class BoxCollider2D;

class ColliderClickDispatcher final : public WorldService {
 public:
  explicit ColliderClickDispatcher(World& world);
  ~ColliderClickDispatcher() override;
  static ColliderClickDispatcher& Of(World& world) {
    return world.Service<ColliderClickDispatcher>();
  }

  // The front collider under a screen point, through the cameras; null when none.
  BoxCollider2D* ColliderAt(Vec2 screenPoint) const;

 private:
  void RunPhase();
  void Click(BoxCollider2D& collider);

  World& world_;
  HandlerId system_;
  std::unordered_map<std::int64_t, Ref<BoxCollider2D>> pressed_;  // by finger index
};

}  // namespace Engine
