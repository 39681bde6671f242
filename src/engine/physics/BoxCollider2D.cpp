/*
 * Works out the world rectangle afresh from the transform on each query, so a moved object needs
 * no update here. The collider is registered with the world's Physics2D from Awake until
 * OnDestroy.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

int BoxCollider2D::Layer() const {
  return GetGameObject().Layer();
}

RectF BoxCollider2D::WorldBounds() const {
  const Transform& t = GetTransform();
  const Vec3 scale = t.LossyScale();
  const Vec3 position = t.Position();
  // A negative scale mirrors the offset but must not give negative sides: position 10, size 2,
  // offset 1 and scale -3 give w 6, cx 7 and a left edge at 4.
  const float w = std::abs(size.x * scale.x), h = std::abs(size.y * scale.y);
  const float cx = position.x + offset.x * scale.x, cy = position.y + offset.y * scale.y;
  return {cx - w / 2, cy - h / 2, w, h};
}

float BoxCollider2D::WorldDepth() const {
  return GetTransform().Position().z;
}

bool BoxCollider2D::OverlapPoint(Vec2 p) const {
  const RectF b = WorldBounds();
  // World y points up, so Bottom(), which is y + h, is the upper edge here.
  return p.x >= b.x && p.x <= b.Right() && p.y >= b.y && p.y <= b.Bottom();
}

void BoxCollider2D::Awake() {
  Physics2D::Of(GetWorld()).Add(this);
}

void BoxCollider2D::OnDestroy() {
  if (Physics2D* physics = GetWorld().FindService<Physics2D>()) physics->Remove(this);
}

}  // namespace Engine
