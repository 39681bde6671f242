/*
 * Places a sprite by its object's transform and gives it to the painter as one rectangle, a turn
 * and a pivot. Enabling registers the renderer with its world's Graphics and disabling takes it
 * out again. DrawWorld works in screen pixels through the camera, while Bounds repeats the same
 * size, mirror and pivot arithmetic in world units without one. A change to either must be made in
 * both, or the bounds no longer match the picture.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace Engine {

void SpriteRenderer::OnEnable() {
  Graphics::Of(GetWorld()).AddRenderable(this);
}

void SpriteRenderer::OnDisable() {
  Graphics::Of(GetWorld()).RemoveRenderable(this);
}

int SpriteRenderer::RenderLayer() const {
  return GetGameObject().Layer();
}

RectF SpriteRenderer::Bounds() const {
  const Transform& t = GetTransform();
  const Vec3 p = t.Position();
  if (!sprite || sprite->pixelsPerUnit <= 0) return {p.x, p.y, 0, 0};
  const Vec3 scale = t.LossyScale();
  const Vec2 size = sprite->SizeInUnits();
  const float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
  // A mirrored sprite mirrors about its pivot.
  const bool mirrorX = flipX != (scale.x < 0), mirrorY = flipY != (scale.y < 0);
  // A flip and a negative scale cancel out. Mirrored, a pivot of 0.25 becomes 0.75: with w = 4 the
  // sprite reaches 3 units left of the object and 1 right, instead of 1 and 3.
  const float px = mirrorX ? 1 - sprite->pivot.x : sprite->pivot.x;
  const float py = mirrorY ? 1 - sprite->pivot.y : sprite->pivot.y;
  const float left = -px * w, right = (1 - px) * w, bottom = -py * h, top = (1 - py) * h;
  const float r = t.Rotation() * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  // A turned rectangle's extremes lie at its corners, so all four are rotated. The infinities let
  // the first corner replace every limit.
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const Vec2 corner :
       {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{left, top}, Vec2{right, top}}) {
    const float x = p.x + corner.x * c - corner.y * s, y = p.y + corner.x * s + corner.y * c;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::DrawWorld(Painter& painter, const Camera& camera) {
  if (!sprite || !sprite->texture || sprite->pixelsPerUnit <= 0) return;
  const Transform& t = GetTransform();
  const Vec3 scale = t.LossyScale();
  // Screen pixels per sprite pixel: a camera at 100 per unit and a sprite at 50 give 2, so a rect
  // 30 wide is drawn 60 wide at scale 1.
  const float pixels = camera.PixelsPerUnit() / sprite->pixelsPerUnit;
  const float w = static_cast<float>(sprite->rect.w) * pixels * std::abs(scale.x);
  const float h = static_cast<float>(sprite->rect.h) * pixels * std::abs(scale.y);
  if (w <= 0 || h <= 0) return;
  const bool mirrorX = flipX != (scale.x < 0), mirrorY = flipY != (scale.y < 0);
  const float px = mirrorX ? 1 - sprite->pivot.x : sprite->pivot.x;
  const float py = mirrorY ? 1 - sprite->pivot.y : sprite->pivot.y;
  // The pivot in pixels from the drawn rectangle's top-left (the sprite's pivot is bottom-up).
  const Vec2 pivot{px * w, (1 - py) * h};
  const Vec2 at = camera.WorldToScreenPoint(t.Position());
  // Left unrotated, with its pivot on the object's screen point; the turn is passed separately.
  const RectF dst{at.x - pivot.x, at.y - pivot.y, w, h};
  // World rotation is counter-clockwise with y up; on screen, y down, that is clockwise negated.
  painter.DrawTexture(*sprite->texture, sprite->rect, dst, color, -t.Rotation(), pivot, mirrorX,
                      mirrorY, sprite->patches);
}

}  // namespace Engine
