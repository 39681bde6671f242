/*
 * Supplies the cairo drawing primitives from which larger pictures are built up. The path
 * functions just append geometry, so the caller picks the fill or stroke; effects take the shape
 * as a callback because cairo consumes a path when it strokes, fills or clips, and the shape has
 * to be replayed. A usual stack is shadow, outline, fill, then gloss, each painted over the one
 * before. The shadow is rendered on a separate alpha canvas, blurred through two 16-bit buffers
 * and used as a mask for the colour.
 */
#include "CairoKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace StageGen::Assets {
namespace {

// One box-blur pass along rows (dx = 1) or columns of an A8 image, radius r.
void BoxBlurPass(std::vector<std::uint16_t>& src, std::vector<std::uint16_t>& dst, int w, int h,
                 int r, bool horizontal) {
  const int n = horizontal ? w : h;
  const int lines = horizontal ? h : w;
  const int window = 2 * r + 1;
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> std::uint16_t& {
      const int clamped = std::clamp(i, 0, n - 1);
      return horizontal ? src[static_cast<std::size_t>(line * w + clamped)]
                        : src[static_cast<std::size_t>(clamped * w + line)];
    };
    // Pixels outside the row count as zero but the divisor stays the full window, so coverage
    // fades at the border. With r = 1, a lone 255 becomes 85, 85, 85.
    int sum = 0;
    for (int i = -r; i <= r; ++i) sum += i < 0 || i >= n ? 0 : at(i);
    for (int i = 0; i < n; ++i) {
      const std::size_t out = horizontal ? static_cast<std::size_t>(line * w + i)
                                         : static_cast<std::size_t>(i * w + line);
      // Adding half the window rounds to nearest; plain truncation would darken the shadow with
      // every pass.
      dst[out] = static_cast<std::uint16_t>((sum + window / 2) / window);
      // Slides the window one step instead of summing it again, so the cost per pixel doesn't
      // depend on r.
      const int leaving = i - r, entering = i + r + 1;
      if (leaving >= 0) sum -= at(leaving);
      if (entering < n) sum += at(entering);
    }
  }
}

}  // namespace

Canvas::Canvas(int width, int height, cairo_format_t format)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(format, width, height)),
      cr_(cairo_create(surface_.get())) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

// The context goes first; the surface_ member drops its reference after this body.
Canvas::~Canvas() {
  cairo_destroy(cr_);
}

// Returns a second reference to the same pixels, not a copy, so the surface outlives the canvas,
// and later drawing through Cr() would still change it.
SurfacePtr Canvas::Take() {
  cairo_surface_flush(surface_.get());
  return SurfacePtr(cairo_surface_reference(surface_.get()));
}

// Bits above the low 24 are ignored: 0xFFC97A gives 1.0, 201/255 and 122/255.
Color Color::Hex(std::uint32_t rgb, double alpha) {
  return Color{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
               alpha};
}

// Alpha is blended too, and t is not clamped to 0..1.
Color Color::Lerp(const Color& o, double t) const {
  return Color{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

void SetColor(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // The context keeps its own reference to the pattern, so ours can be dropped here.
  cairo_pattern_destroy(p);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Limits the radius to half the shorter side: a 40 x 20 box with radius 15 gets 10, which makes
  // its ends semicircles.
  const double r = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void CapsulePath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
  const double angle = std::atan2(y1 - y0, x1 - x0);
  constexpr double kHalf = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  // Half a turn around each end; cairo_arc adds the straight sides by joining the arcs.
  cairo_arc(cr, x1, y1, radius, angle - kHalf, angle + kHalf);
  cairo_arc(cr, x0, y0, radius, angle + kHalf, angle + 3 * kHalf);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    // Starts at the top, as y grows downwards; five points give a vertex every 36 degrees.
    const double a = -std::numbers::pi / 2 + std::numbers::pi * i / points;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void StrokeOutline(cairo_t* cr, const PathFn& path, const Color& color, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A stroke is centred on its path, so it is doubled to leave `width` outside once the fill
  // covers the inner half.
  cairo_set_line_width(cr, width * 2);
  SetColor(cr, color);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void SoftShadow(cairo_t* cr, int width, int height, const PathFn& path, double dx, double dy,
                double blur, const Color& color) {
  Canvas mask(width, height, CAIRO_FORMAT_A8);
  // Set before the caller's matrix, so the offset is in canvas pixels and isn't scaled or rotated.
  cairo_translate(mask.Cr(), dx, dy);
  // The caller's transform applies to the shape too.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_transform(mask.Cr(), &m);
  path(mask.Cr());
  // Blur only the shape's box and the margin the blur spreads into.
  cairo_identity_matrix(mask.Cr());
  double x0, y0, x1, y1;
  cairo_fill_extents(mask.Cr(), &x0, &y0, &x1, &y1);
  cairo_set_source_rgba(mask.Cr(), 0, 0, 0, 1);
  cairo_fill(mask.Cr());
  SurfacePtr surface = mask.Take();
  const int r = std::max(1, static_cast<int>(std::lround(blur / 2)));
  // Three passes reach r pixels each, plus two spare: blur 8 gives r = 4 and spread 14.
  const int spread = 3 * r + 2;
  const int left = std::clamp(static_cast<int>(std::floor(x0)) - spread, 0, width);
  const int top = std::clamp(static_cast<int>(std::floor(y0)) - spread, 0, height);
  const int w = std::clamp(static_cast<int>(std::ceil(x1)) + spread, 0, width) - left;
  const int h = std::clamp(static_cast<int>(std::ceil(y1)) + spread, 0, height) - top;
  if (w <= 0 || h <= 0) return;
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  std::vector<std::uint16_t> a(static_cast<std::size_t>(w * h)), b(a.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      a[static_cast<std::size_t>(y * w + x)] = data[(top + y) * stride + left + x];
  // Three box passes each way approximate a gaussian.
  for (int pass = 0; pass < 3; ++pass) {
    // Each pair of passes ends back in `a`, which is what gets copied out.
    BoxBlurPass(a, b, w, h, r, true);
    BoxBlurPass(b, a, w, h, r, false);
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      data[(top + y) * stride + left + x] =
          static_cast<unsigned char>(a[static_cast<std::size_t>(y * w + x)]);
  cairo_surface_mark_dirty(surface.get());
  cairo_save(cr);
  // The mask already contains the caller's transform; keeping it here would apply it twice.
  cairo_identity_matrix(cr);
  SetColor(cr, color);
  cairo_mask_surface(cr, surface.get(), 0, 0);
  cairo_restore(cr);
}

void Gloss(cairo_t* cr, const PathFn& path, double y0, double y1, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  SetVerticalGradient(cr, y0, y1, Color{1, 1, 1, alpha}, Color{1, 1, 1, 0});
  cairo_paint(cr);
  cairo_restore(cr);
}

void Blit(cairo_t* cr, cairo_surface_t* image, double x, double y) {
  cairo_save(cr);
  cairo_set_source_surface(cr, image, x, y);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace StageGen::Assets
