/*
 * Computes image geometry in local units with y up, paired with texture areas whose rows run
 * downwards, so each shape has to flip the vertical axis. SlicePieces and LinearFill return
 * rectangles with matching source pixels, FitAspect only shrinks a rectangle, and RadialFill
 * builds a triangle list from StartAngle and OnSquare. The functions share no state and depend
 * only on their arguments.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

ImagePieces SlicePieces(const UiRect& rect, RectI src, std::array<int, 4> border,
                        float unitsPerPixel, bool fillCenter) {
  // The right and bottom borders are limited to what the left and top ones leave, so opposite
  // borders cannot overlap in the source.
  const int bl = std::clamp(border[0], 0, src.w), bt = std::clamp(border[1], 0, src.h);
  const int br = std::clamp(border[2], 0, src.w - bl), bb = std::clamp(border[3], 0, src.h - bt);
  float l = bl * unitsPerPixel, r = br * unitsPerPixel;
  float t = bt * unitsPerPixel, b = bb * unitsPerPixel;
  // Borders of 20 and 40 units in a width of 30 are scaled by 0.5 to 10 and 20, leaving no middle.
  // The source borders keep their pixels, so the corners are squeezed rather than cropped.
  if (l + r > rect.width && l + r > 0) {
    const float k = rect.width / (l + r);
    l *= k;
    r *= k;
  }
  if (t + b > rect.height && t + b > 0) {
    const float k = rect.height / (t + b);
    t *= k;
    b *= k;
  }
  const float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + b, rect.y + rect.height - t, rect.y + rect.height};
  const int sx[4] = {src.x, src.x + bl, src.x + src.w - br, src.x + src.w};
  // Source rows run top-down: local row 0 (the bottom) is the last source row.
  const int sy[4] = {src.y + src.h, src.y + src.h - bb, src.y + bt, src.y};
  ImagePieces out;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (!fillCenter && row == 1 && col == 1) continue;
      const UiRect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      const RectI s{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
      if (local.width <= 0 || local.height <= 0 || s.w <= 0 || s.h <= 0) continue;
      out.pieces[out.count++] = {local, s};
    }
  return out;
}

UiRect FitAspect(const UiRect& rect, float aspect) {
  if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // Tries the full width first and falls back to the full height: a 200 by 100 rectangle with
  // aspect 1 would need a height of 200, so it becomes 100 by 100, moved 50 to the right.
  float w = rect.width, h = rect.width / aspect;
  if (h > rect.height) {
    h = rect.height;
    w = h * aspect;
  }
  return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

ImagePiece LinearFill(const UiRect& rect, RectI src, FillMethod method, FillOrigin origin,
                      float amount) {
  const float k = std::clamp(amount, 0.f, 1.f);
  ImagePiece p{rect, src};
  if (method == FillMethod::Vertical) {
    p.local.height = rect.height * k;
    // The source is cut to whole pixels while the local size stays exact: a quarter of 10 rows
    // keeps 3 of them, drawn over exactly a quarter of the height.
    const int keep = static_cast<int>(std::lround(src.h * k));
    p.src.h = keep;
    if (origin == FillOrigin::Top) {
      p.local.y = rect.y + rect.height - p.local.height;
    } else {
      // A fill from the bottom keeps the last source rows, since those are the bottom of the
      // picture. A fill from the top keeps the first ones, so only its local y moves.
      p.src.y = src.y + src.h - keep;
    }
  } else {
    p.local.width = rect.width * k;
    const int keep = static_cast<int>(std::lround(src.w * k));
    p.src.w = keep;
    if (origin == FillOrigin::Right) {
      p.local.x = rect.x + rect.width - p.local.width;
      p.src.x = src.x + src.w - keep;
    }
  }
  return p;
}

namespace {

// Degrees run counter-clockwise from the right with y up, which puts the bottom at -90.
float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom:
      return -90;
    case FillOrigin::Right:
      return 0;
    case FillOrigin::Top:
      return 90;
    case FillOrigin::Left:
      return 180;
  }
  return -90;
}

// Where a ray from the centre at `degrees` leaves the square [-1, 1]².
Vec2 OnSquare(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  // Dividing by the larger component puts the point on an edge, so 45 degrees gives the corner (1,
  // 1). The larger one is at least about 0.7, so it cannot be zero.
  const float m = std::max(std::fabs(c), std::fabs(s));
  return {c / m, s / m};
}

}  // namespace

std::vector<UiVertex> RadialFill(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, float amount,
                                 FillOrigin origin, bool clockwise) {
  std::vector<UiVertex> out;
  const float sweep = 360.f * std::clamp(amount, 0.f, 1.f);
  if (sweep <= 0 || rect.width <= 0 || rect.height <= 0) return out;
  const float start = StartAngle(origin);
  const float sign = clockwise ? -1.f : 1.f;
  // Sweep offsets of the boundary points: start, each corner passed, end.
  std::vector<float> offsets{0};
  // Each start is the middle of an edge, so corners come 45 degrees later and then every 90. Half
  // a turn gives offsets 0, 45, 135 and 180, hence three triangles; without the corner points, the
  // edges between them would cut across the rectangle's corners.
  for (float corner = 45; corner < sweep; corner += 90) offsets.push_back(corner);
  offsets.push_back(sweep);

  const Vec2 centre = rect.Center();
  const Vec2 half{rect.width / 2, rect.height / 2};
  auto vertex = [&](Vec2 p) {
    const float u = (p.x - rect.x) / rect.width, v = (p.y - rect.y) / rect.height;
    // v grows upwards from the bottom edge, so the vertical interpolation starts at uvMax.y, the
    // bottom of the texture area.
    return UiVertex{p, {Lerp(uvMin.x, uvMax.x, u), Lerp(uvMax.y, uvMin.y, v)}};
  };
  auto boundary = [&](float offset) {
    // A clockwise quarter from the bottom visits -90, -135 and -180 degrees: bottom middle,
    // bottom-left corner and left middle, which is the lower left quadrant.
    const Vec2 d = OnSquare(start + sign * offset);
    return centre + Vec2{d.x * half.x, d.y * half.y};
  };
  for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
    out.push_back(vertex(centre));
    out.push_back(vertex(boundary(offsets[i])));
    out.push_back(vertex(boundary(offsets[i + 1])));
  }
  return out;
}

}  // namespace Engine
