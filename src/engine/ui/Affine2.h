#pragma once
// A 2-D affine map (2x2 linear part plus translation): how a UI element's local space lands in
// its parent's space and, composed, on the screen.
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

struct Affine2 {
  // x' = a x + c y + tx ; y' = b x + d y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Counter-clockwise in a y-up space.
  static Affine2 Rotation(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // (this * o)(p) = this(o(p)).
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  constexpr float Determinant() const { return a * d - b * c; }
  // None when the map squashes the plane (a zero scale), which hides the element anyway.
  std::optional<Affine2> Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float id = 1.f / det;
    const float ia = d * id, ib = -b * id, ic = -c * id, idd = a * id;
    return Affine2{ia, ib, ic, idd, -(ia * tx + ic * ty), -(ib * tx + idd * ty)};
  }

  // True when axis-aligned (no rotation or shear), so rectangles stay rectangles.
  bool IsAxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
};

}  // namespace Engine
