#pragma once
// The shapes an Image draws, in local space: nine-slice pieces, linear and radial fills and
// aspect fitting. Pure functions, so their geometry is tested without a renderer.
#include <array>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/ui/UiPaint.h"
#include "engine/ui/UiRect.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: Horizontal uses Left or Right, Vertical Bottom or Top, Radial360 any.
enum class FillOrigin { Bottom, Right, Top, Left };

// A part of the element and the texture pixels drawn into it.
struct ImagePiece {
  UiRect local;
  RectI src;
};

// At most nine pieces, held in place: a sliced image is cut every frame it is drawn.
struct ImagePieces {
  std::array<ImagePiece, 9> pieces;
  std::size_t count = 0;
  std::size_t size() const { return count; }
  const ImagePiece& operator[](std::size_t i) const { return pieces[i]; }
  const ImagePiece* begin() const { return pieces.data(); }
  const ImagePiece* end() const { return pieces.data() + count; }
};

// The nine pieces of a sliced sprite over `rect`. `border` is left, top, right, bottom in sprite
// pixels and `unitsPerPixel` converts them to canvas units; borders wider than the rectangle
// shrink in proportion. Empty pieces are left out, as is the centre when `fillCenter` is false.
ImagePieces SlicePieces(const UiRect& rect, RectI src, std::array<int, 4> border,
                        float unitsPerPixel, bool fillCenter = true);

// The largest rectangle of that width-to-height ratio centred in `rect`.
UiRect FitAspect(const UiRect& rect, float aspect);

// The part of the element and of `src` that a horizontal or vertical fill of `amount` (0..1)
// keeps, growing from `origin`.
ImagePiece LinearFill(const UiRect& rect, RectI src, FillMethod method, FillOrigin origin,
                      float amount);

// A pie of `amount` (0..1) of a full turn starting at the middle of the `origin` edge, as
// triangles. Angles are spread as on a square, so a quarter is always a quadrant of the
// rectangle. `uvMin`/`uvMax` are the texture coordinates of the top-left and bottom-right.
std::vector<UiVertex> RadialFill(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, float amount,
                                 FillOrigin origin, bool clockwise);

}  // namespace Engine
