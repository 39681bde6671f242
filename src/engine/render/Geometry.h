/*
 * Small value types for rectangles and sizes, with zero size by default. RectF's methods take x, y
 * as the corner with the smaller coordinates and expect w and h not to be negative.
 */
#pragma once
// Screen-space rectangles. Screen pixels have their origin at the top-left of the window, y down.
#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const RectF&) const = default;
  constexpr float Right() const { return x + w; }
  constexpr float Bottom() const { return y + h; }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  // The right and bottom edges are excluded, so a point on the border of two adjoining rectangles
  // belongs to one only.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
  }
  constexpr RectF Intersect(const RectF& o) const {
    const float l = std::max(x, o.x), t = std::max(y, o.y);
    const float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
    // Rectangles that do not meet give zero size, not a negative one: spans 0 to 10 and 20 to 25
    // give l 20, r 10 and width 0.
    return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
  }
};

struct RectI {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const RectI&) const = default;
};

struct SizeI {
  int w = 0, h = 0;
  constexpr bool operator==(const SizeI&) const = default;
};

}  // namespace Engine
