/*
 * Keeps the colliders as plain pointers in joining order and answers each query with a linear pass
 * over them. It does not own them, so a collider must call Remove before it is destroyed.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"

namespace Engine {

void Physics2D::Add(BoxCollider2D* collider) {
  colliders_.push_back(collider);
}

void Physics2D::Remove(BoxCollider2D* collider) {
  std::erase(colliders_, collider);
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 point, std::uint32_t layerMask,
                                                       float minDepth, float maxDepth) const {
  std::vector<BoxCollider2D*> hits;
  // Walks newest first, which the stable sort below relies on: A (z 0), B (z 0) and C (z -1),
  // joined in that order, end as C, B, A.
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    BoxCollider2D* c = *it;
    // InMask rejects layers outside 0 to 31, so a collider on such a layer is not found even with
    // kAllLayers.
    if (!c->IsActiveAndEnabled() || !InMask(c->Layer(), layerMask)) continue;
    const float depth = c->WorldDepth();
    if (depth < minDepth || depth > maxDepth || !c->OverlapPoint(point)) continue;
    hits.push_back(c);
  }
  // Stable over the newest-first order: equal depths keep the later collider in front.
  std::stable_sort(hits.begin(), hits.end(), [](const BoxCollider2D* a, const BoxCollider2D* b) {
    return a->WorldDepth() < b->WorldDepth();
  });
  return hits;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask, float minDepth,
                                       float maxDepth) const {
  const std::vector<BoxCollider2D*> hits = OverlapPointAll(point, layerMask, minDepth, maxDepth);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace Engine
