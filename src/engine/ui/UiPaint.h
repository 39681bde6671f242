#pragma once
// Drawing in an element's local space (canvas units, y up) through its map onto the screen.
// Axis-aligned elements go through the painter's rectangle calls, which are much cheaper on
// the software renderer than triangles; rotated ones fall back to triangles.
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class Painter;

struct UiVertex {
  Vec2 position;  // local space
  Vec2 uv;        // 0..1 of the texture, origin top-left
};

// `src` (texture pixels) of `texture` stretched over `local`; a plain colour rectangle when
// `texture` is null.
void PaintQuad(Painter& painter, const Affine2& toScreen, const UiRect& local, Color tint,
               const Texture* texture, RectI src = {});
// Triangles (three vertices each) in local space; plain colour when `texture` is null.
void PaintTriangles(Painter& painter, const Affine2& toScreen, std::span<const UiVertex> vertices,
                    Color tint, const Texture* texture);

}  // namespace Engine
