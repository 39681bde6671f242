#pragma once
// Point queries against the 2-D colliders of a world.
//
// Hits come front to back: the smaller world z first (cameras look along +z, so a smaller z is
// nearer the viewer), and among equal depths the collider that joined later first (colliders
// join when their object first wakes, so usually the one created later), as it was put on top
// of what was already there.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/World.h"

namespace Engine {

class BoxCollider2D;

class Physics2D final : public WorldService {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  explicit Physics2D(World&) {}
  static Physics2D& Of(World& world) { return world.Service<Physics2D>(); }

  // Every live collider on a layer of the mask that holds the point and whose depth lies in
  // [minDepth, maxDepth], front to back.
  std::vector<BoxCollider2D*> OverlapPointAll(
      Vec2 worldPoint, std::uint32_t layerMask = kAllLayers,
      float minDepth = -std::numeric_limits<float>::infinity(),
      float maxDepth = std::numeric_limits<float>::infinity()) const;
  // The front one of those, or null.
  BoxCollider2D* OverlapPoint(Vec2 worldPoint, std::uint32_t layerMask = kAllLayers,
                              float minDepth = -std::numeric_limits<float>::infinity(),
                              float maxDepth = std::numeric_limits<float>::infinity()) const;

  static bool InMask(int layer, std::uint32_t mask) {
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
  }

  // Colliders join when they wake and leave when destroyed.
  void Add(BoxCollider2D* collider);
  void Remove(BoxCollider2D* collider);
  std::size_t ColliderCount() const { return colliders_.size(); }

 private:
  std::vector<BoxCollider2D*> colliders_;  // in creation order
};

}  // namespace Engine
