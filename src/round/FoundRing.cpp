/*
 * Draws a ring around an ancestor's collider as triangles of constant pixel width. DrawWorld takes
 * the collider's bounds, lets RingRect add a margin and fit the result into the picture, has
 * RingPath trace the outline up to the current fill, projects those points to the screen and
 * passes them to Stroke twice, once for the edge and once for the core. Geometry is in world units
 * up to the projection and in pixels after it, so widths from Look must be converted before
 * RingRect can use them.
 */
#include "round/FoundRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/AccessibilityOptions.h"

namespace QuarvFindDifference::Common {

using Engine::RectF;
using Engine::Vec2;

namespace {

constexpr int kArcSteps = 16;  // per quarter circle: smooth at any zoom a round allows
constexpr float kReferenceScreenHeight = 1920;

// Moves [low, low + size] inside [min, max], shrinking it when it does not fit.
void KeepInside(float& low, float& size, float min, float max) {
  // An empty or inverted span leaves the rectangle as it is. Past this check size is at most max -
  // min, so the clamp's bounds are in order.
  if (max - min <= 0) return;
  size = std::min(size, max - min);
  low = std::clamp(low, min, max - size);
}

}  // namespace

RectF FoundRing::RingRect(RectF tapArea, std::optional<RectF> picture, float strokeWorld) {
  // The smaller side sets the margin on both axes: a 2 by 1 area gets 0.12 all round and becomes
  // 2.24 by 1.24.
  const float margin = kMargin * std::min(tapArea.w, tapArea.h);
  RectF ring{tapArea.x - margin, tapArea.y - margin, tapArea.w + 2 * margin,
             tapArea.h + 2 * margin};
  if (picture) {
    // Half of the stroke lies outside the path it follows, so the path has to stay that far from
    // the picture's edge.
    const float inset = strokeWorld / 2;
    KeepInside(ring.x, ring.w, picture->x + inset, picture->Right() - inset);
    KeepInside(ring.y, ring.h, picture->y + inset, picture->Bottom() - inset);
  }
  return ring;
}

std::vector<Vec2> FoundRing::RingPath(RectF rect, float fill) {
  fill = std::clamp(fill, 0.f, 1.f);
  // Half the smaller side as corner radius turns a square into a circle and a longer rectangle
  // into a capsule.
  const float r = std::min(rect.w, rect.h) / 2;
  // World y points up, so the rectangle's Bottom(), its y plus its height, is the upper edge here.
  const float left = rect.x, right = rect.Right(), bottom = rect.y, top = rect.Bottom();
  const float cx = rect.x + rect.w / 2;
  // The whole outline, clockwise on screen (y up): along the top to the right, down, back.
  std::vector<Vec2> full{{cx, top}};
  // Points that coincide (the straight parts of a circle have no length) are left out: a
  // stroke has no direction there.
  const auto add = [&full](Vec2 p) {
    if ((p - full.back()).Length() > 1e-5f) full.push_back(p);
  };
  const auto arc = [&add, r](Vec2 centre, float fromDegrees) {
    for (int i = 0; i <= kArcSteps; ++i) {
      const float a = (fromDegrees - 90.f * static_cast<float>(i) / kArcSteps) *
                      std::numbers::pi_v<float> / 180.f;
      add({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
  };
  // The four corners run clockwise from the top right. The straight sides need no code of their
  // own: they arise between one arc's last point and the next arc's first.
  arc({right - r, top - r}, 90);
  arc({right - r, bottom + r}, 0);
  arc({left + r, bottom + r}, -90);
  arc({left + r, top - r}, 180);
  // The first point must be repeated exactly at the end, because Stroke drops that repeat for a
  // closed ring. On a circle the last arc already ends at the top centre, so its end is
  // overwritten instead of doubled.
  if ((full.back() - full.front()).Length() > 1e-5f)
    full.push_back(full.front());
  else
    full.back() = full.front();

  float total = 0;
  for (std::size_t i = 1; i < full.size(); ++i) total += (full[i] - full[i - 1]).Length();
  if (fill >= 1) return full;
  std::vector<Vec2> part{full.front()};
  // The fill is a share of the length, not of the angle. A whole segment is used while it fits and
  // the last one is cut: with 0.3 left of a segment of length 1, the path ends 30% along it.
  float remaining = total * fill;
  for (std::size_t i = 1; i < full.size() && remaining > 0; ++i) {
    const Vec2 step = full[i] - full[i - 1];
    const float length = step.Length();
    if (length <= remaining) {
      part.push_back(full[i]);
      remaining -= length;
    } else {
      if (remaining > 1e-5f) part.push_back(full[i - 1] + step * (remaining / length));
      remaining = 0;
    }
  }
  return part;
}

std::vector<Engine::PaintVertex> FoundRing::Stroke(const std::vector<Vec2>& points, float width,
                                                   Engine::Color color, bool closed) {
  std::vector<Engine::PaintVertex> triangles;
  // Closed: the repeated last point is dropped so the joint there is mitred like the others.
  const std::size_t n = closed && points.size() > 2 ? points.size() - 1 : points.size();
  if (n < 2) return triangles;
  const auto direction = [&](std::size_t from, std::size_t to) {
    const Vec2 d = points[to] - points[from];
    const float length = d.Length();
    return length > 0 ? d / length : Vec2{};
  };
  std::vector<Vec2> inner(n), outer(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The ends of an open stroke have one neighbour, whose direction serves for both sides. In a
    // closed one, the first and last points take the closing segment from n - 1 to 0.
    Vec2 in = i > 0 ? direction(i - 1, i) : (closed ? direction(n - 1, 0) : direction(0, 1));
    Vec2 out = i + 1 < n ? direction(i, i + 1) : (closed ? direction(n - 1, 0) : in);
    // The sum of both directions bisects the joint. It vanishes when the path turns straight back,
    // and then the outgoing direction is used.
    Vec2 tangent = in + out;
    if (tangent.Length() < 1e-4f) tangent = out.Length() > 0 ? out : in;
    if (tangent.Length() < 1e-4f) tangent = {1, 0};  // a lone point: any direction will do
    tangent = tangent / tangent.Length();
    const Vec2 normal{-tangent.y, tangent.x};
    // Mitred so the stroke keeps its width across the joint (limited at sharp corners).
    const Vec2 along = out.Length() > 0 ? out : tangent;
    const Vec2 outNormal{-along.y, along.x};
    // At a right angle the cosine is about 0.71, so the corner is pushed out to about 1.41 half
    // widths. The floor of 0.5 caps that at two half widths, which keeps sharp corners from
    // growing spikes.
    const float cosine = std::max(0.5f, std::abs(normal.x * outNormal.x + normal.y * outNormal.y));
    const Vec2 offset = normal * (width / 2 / cosine);
    inner[i] = points[i] - offset;
    outer[i] = points[i] + offset;
  }
  const auto quad = [&](std::size_t a, std::size_t b) {
    for (const Vec2& p : {inner[a], outer[a], outer[b], inner[a], outer[b], inner[b]})
      triangles.push_back({p, color, {}});
  };
  for (std::size_t i = 0; i + 1 < n; ++i) quad(i, i + 1);
  if (closed) quad(n - 1, 0);
  return triangles;
}

// The nearest ancestor with a collider wins; the search starts at the parent, so a collider on the
// ring's own object is not considered.
std::optional<RectF> FoundRing::TapArea() const {
  for (const Engine::GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
    if (const auto* area = o->GetComponent<Engine::BoxCollider2D>()) return area->WorldBounds();
  return std::nullopt;
}

std::optional<RectF> FoundRing::PictureBounds() const {
  for (const Engine::GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
    if (const auto* picture = o->GetComponent<Engine::SpriteRenderer>()) {
      // A sprite without extent cannot bound the ring, so the search goes on further up.
      const RectF bounds = picture->Bounds();
      if (bounds.w > 0 && bounds.h > 0) return bounds;
    }
  return std::nullopt;
}

FoundRing::StrokeLook FoundRing::Look(float screenHeight, Engine::Color lightEdge) {
  const float screenScale = screenHeight / kReferenceScreenHeight;
  if (AccessibilityOptions::HighContrast()) {
    // On a 1920-pixel-high screen this gives a core of 14.4 and an outline of 24.4 pixels, against
    // 8 and 13 in the normal look.
    const float stroke = kStrokePixels * kHighContrastWidth * screenScale;
    return {stroke, stroke + 2 * 2 * kOutlinePixels * screenScale, kDarkOutline};
  }
  const float stroke = kStrokePixels * screenScale;
  return {stroke, stroke + 2 * kOutlinePixels * screenScale, lightEdge};
}

void FoundRing::DrawWorld(Engine::Painter& painter, const Engine::Camera& camera) {
  if (GetFillAmount() <= 0) return;
  const Engine::Vec3 at = GetTransform().Position();
  const RectF area = TapArea().value_or(RectF{at.x - 0.5f, at.y - 0.5f, 1, 1});
  const RectF view = camera.PixelRect();
  if (view.h <= 0 || camera.orthographicSize <= 0) return;
  // orthographicSize is half the visible height: a size of 5 in a 1000-pixel view gives 100 pixels
  // per unit.
  const float pixelsPerUnit = view.h / (2 * camera.orthographicSize);
  const StrokeLook look = Look(static_cast<float>(painter.ScreenSize().h), outlineColor);
  const float stroke = look.stroke, outline = look.outline;
  // The wider outline, not the core, decides how far the ring must keep from the picture's edge.
  const RectF ring = RingRect(area, PictureBounds(), outline / pixelsPerUnit);
  const bool closed = GetFillAmount() >= 1;
  std::vector<Vec2> screen;
  for (const Vec2& p : RingPath(ring, GetFillAmount()))
    screen.push_back(camera.WorldToScreenPoint({p.x, p.y, at.z}));
  Engine::Color edge = look.edge, core = strokeColor;
  edge.a *= color.a;
  core.a *= color.a;
  // The outline goes first and the core over it, so it shows as an even border on both sides.
  painter.DrawTriangles(nullptr, Stroke(screen, outline, edge, closed));
  painter.DrawTriangles(nullptr, Stroke(screen, stroke, core, closed));
}

}  // namespace QuarvFindDifference::Common
