/*
 * Maps local shapes to the screen and hands them to the painter. PaintQuad sends axis-aligned
 * rectangles to the rectangle calls and turns others into two triangles for PaintTriangles, which
 * transforms each vertex and submits them as one batch. Fully transparent or empty shapes return
 * before anything is drawn.
 */
#include "engine/ui/UiPaint.h"

#include <cmath>
#include <vector>

#include "engine/render/Painter.h"

namespace Engine {

void PaintQuad(Painter& painter, const Affine2& toScreen, const UiRect& local, Color tint,
               const Texture* texture, RectI src) {
  if (tint.a <= 0 || local.width <= 0 || local.height <= 0) return;
  if (toScreen.IsAxisAligned()) {
    const Vec2 a = toScreen.Apply(local.Min());
    const Vec2 b = toScreen.Apply(local.Max());
    // The map may mirror either axis, so Min can land right of or below Max; taking the smaller
    // corner and absolute sizes keeps the rectangle positive.
    const RectF dst{std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x),
                    std::fabs(b.y - a.y)};
    if (dst.w <= 0 || dst.h <= 0) return;
    if (!texture) {
      painter.FillRect(dst, tint);
      return;
    }
    // Local y points up and screen y down, so an unflipped element has a negative d.
    painter.DrawTexture(*texture, src, dst, tint, 0, {}, toScreen.a<0, toScreen.d> 0);
    return;
  }
  Vec2 uv0{0, 0}, uv1{1, 1};
  if (texture && texture->Width() > 0 && texture->Height() > 0) {
    const float tw = static_cast<float>(texture->Width());
    const float th = static_cast<float>(texture->Height());
    // Texture pixels become fractions of its size: a source at x 32, 32 wide, in a 128-wide
    // texture spans 0.25 to 0.5.
    uv0 = {src.x / tw, src.y / th};
    uv1 = {(src.x + src.w) / tw, (src.y + src.h) / th};
  }
  // Texture rows run top-down, local y bottom-up.
  const UiVertex quad[6] = {
      {local.Min(), {uv0.x, uv1.y}}, {{local.x, local.y + local.height}, uv0},
      {local.Max(), {uv1.x, uv0.y}}, {local.Min(), {uv0.x, uv1.y}},
      {local.Max(), {uv1.x, uv0.y}}, {{local.x + local.width, local.y}, uv1},
  };
  // The six vertices form two triangles sharing the Min to Max diagonal.
  PaintTriangles(painter, toScreen, quad, tint, texture);
}

void PaintTriangles(Painter& painter, const Affine2& toScreen, std::span<const UiVertex> vertices,
                    Color tint, const Texture* texture) {
  if (tint.a <= 0 || vertices.size() < 3) return;
  std::vector<PaintVertex> out;
  out.reserve(vertices.size());
  for (const UiVertex& v : vertices) out.push_back({toScreen.Apply(v.position), tint, v.uv});
  painter.DrawTriangles(texture, out);
}

}  // namespace Engine
