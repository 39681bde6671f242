/*
 * Converts points between screen pixels, viewport fractions and world units. Screen and world
 * conversions go through the viewport form, which rests on PixelRect and VisibleWorldRect; both
 * are computed anew on each call, so changes to the public fields, the transform or the screen
 * size take effect at once. The camera is registered with Graphics only while enabled.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace Engine {

void Camera::OnEnable() {
  Graphics::Of(GetWorld()).AddCamera(this);
}

void Camera::OnDisable() {
  Graphics::Of(GetWorld()).RemoveCamera(this);
}

Vec3 Camera::Position() const {
  return GetTransform().Position();
}

RectF Camera::PixelRect() const {
  const SizeI screen = Graphics::Of(GetWorld()).ScreenSize();
  const float w = static_cast<float>(screen.w), h = static_cast<float>(screen.h);
  // Clamped to the screen, with whole-pixel edges: the rectangle drawn is the one converted.
  const float left = std::clamp(viewportRect.x, 0.f, 1.f);
  const float right = std::clamp(viewportRect.x + viewportRect.w, 0.f, 1.f);
  const float bottom = std::clamp(viewportRect.y, 0.f, 1.f);
  const float top = std::clamp(viewportRect.y + viewportRect.h, 0.f, 1.f);
  const float x0 = std::round(left * w), x1 = std::round(right * w);
  // Flips from a bottom-left to a top-left origin, so the upper viewport edge gives the smaller y.
  // On a 540x960 screen, viewportRect {0, 0.5, 1, 0.5} becomes {0, 0, 540, 480}, the top half.
  const float y0 = std::round((1 - top) * h), y1 = std::round((1 - bottom) * h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

float Camera::Aspect() const {
  const RectF r = PixelRect();
  // An empty rectangle counts as square, which avoids a division by zero.
  return r.h > 0 && r.w > 0 ? r.w / r.h : 1.f;
}

RectF Camera::VisibleWorldRect() const {
  const Vec3 p = Position();
  // With orthographicSize 5 on a full 540x960 screen the aspect is 0.5625, so the view is 5.625
  // units wide and 10 high.
  const float halfH = orthographicSize, halfW = orthographicSize * Aspect();
  return {p.x - halfW, p.y - halfH, 2 * halfW, 2 * halfH};
}

float Camera::PixelsPerUnit() const {
  const RectF r = PixelRect();
  return orthographicSize > 0 ? r.h / (2 * orthographicSize) : 0.f;
}

Vec3 Camera::ViewportToWorldPoint(Vec2 viewport) const {
  const RectF view = VisibleWorldRect();
  return {view.x + viewport.x * view.w, view.y + viewport.y * view.h, Position().z};
}

Vec2 Camera::WorldToViewportPoint(Vec3 world) const {
  const RectF view = VisibleWorldRect();
  // A zero or negative orthographicSize leaves no view to divide by; the result is then (0, 0).
  if (view.w <= 0 || view.h <= 0) return {};
  return {(world.x - view.x) / view.w, (world.y - view.y) / view.h};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
  const RectF r = PixelRect();
  if (r.w <= 0 || r.h <= 0) return {};
  // Not clamped: a point outside the camera's rectangle gives values below 0 or above 1.
  return {(screen.x - r.x) / r.w, 1 - (screen.y - r.y) / r.h};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
  const RectF r = PixelRect();
  return {r.x + viewport.x * r.w, r.y + (1 - viewport.y) * r.h};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float distance) const {
  Vec3 p = ScreenToWorldPoint(screen);
  p.z += distance;
  return p;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

}  // namespace Engine
