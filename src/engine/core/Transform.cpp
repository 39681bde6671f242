/*
 * Composes world values by walking up the parent chain on each call; nothing is cached, so a moved
 * parent shows in its children at once. Going outwards, each level applies scale, then rotation,
 * then position. Going inwards, the outermost parent is undone first and each level reverses those
 * three steps.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace Engine {

namespace {
// Turns x towards y: (1, 0) by 90 degrees becomes (0, 1), up to rounding, and z is kept.
Vec3 Rotate(Vec3 v, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::Parent() const {
  GameObject* p = owner_.Parent();
  return p ? &p->GetTransform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = Rotate(local.Scaled(localScale_), localRotation_) + localPosition_;
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = Parent();
  Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition_, -localRotation_);
  // A zero scale flattens its axis and has no inverse, so that coordinate comes back as 0 instead
  // of infinity or NaN.
  auto inv = [](float s) { return s == 0 ? 0.f : 1.f / s; };
  return {p.x * inv(localScale_.x), p.y * inv(localScale_.y), p.z * inv(localScale_.z)};
}

Vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* parent = Parent();
  // With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as local x = 2.
  localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
  const Transform* parent = Parent();
  return localRotation_ + (parent ? parent->Rotation() : 0.f);
}

// Multiplies axis by axis and ignores rotation, so a rotated child under an unevenly scaled parent
// gets only an approximation.
Vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? localScale_.Scaled(parent->LossyScale()) : localScale_;
}

}  // namespace Engine
