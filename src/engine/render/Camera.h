#pragma once
// An orthographic 2-D camera. Its size is half the visible height in world units; its aspect is
// that of its screen rectangle. The viewport rectangle is normalised (0..1) with the origin at
// the bottom-left of the screen; screen points are pixels with the origin at the top-left.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace Engine {

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
 public:
  float orthographicSize = 5;
  RectF viewportRect{0, 0, 1, 1};
  float depth = 0;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  CameraClear clearFlags = CameraClear::SolidColor;
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: layer n

  float Aspect() const;
  // The camera's screen rectangle in pixels (top-left origin).
  RectF PixelRect() const;
  // Visible world rectangle: x min, y min, x max, y max (as a RectF with x,y = min corner).
  RectF VisibleWorldRect() const;

  // World points come out at the camera's own depth; the second form puts them `distance` in
  // front of it (an orthographic camera sees the same x, y at every depth).
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec3 ScreenToWorldPoint(Vec2 screen, float distance) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec2 viewport) const;
  Vec2 WorldToViewportPoint(Vec3 world) const;
  Vec2 ScreenToViewportPoint(Vec2 screen) const;
  Vec2 ViewportToScreenPoint(Vec2 viewport) const;
  // The camera's position: its object's world position.
  Vec3 Position() const;
  // Pixels per world unit on screen at the current size.
  float PixelsPerUnit() const;
  bool SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
