#pragma once
// A rectangle in canvas units with the y axis pointing up: (x, y) is its bottom-left corner.
// Screen rectangles (RectF) point down instead; keeping two types stops the two being mixed up.
#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  // Closed on every edge, so a point on the border of two touching rects hits both.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace Engine
