#pragma once
// Drawing helpers shared by the UI art and the tutorial clips: owned surfaces, colours, rounded
// shapes, outlines drawn as a stroke under the fill, and soft blurred shadows.
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>

#include <cairo.h>

namespace StageGen::Assets {

inline constexpr double kPi = std::numbers::pi;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A surface with a cairo context on it; Take() ends drawing and hands the surface over.
class Canvas {
 public:
  Canvas(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* Cr() const { return cr_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  SurfacePtr Take();

 private:
  int width_, height_;
  SurfacePtr surface_;
  cairo_t* cr_;
};

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
  static Color Hex(std::uint32_t rgb, double alpha = 1.0);
  Color Lerp(const Color& other, double t) const;
  Color Darker(double amount) const { return Lerp(Color{0, 0, 0, a}, amount); }
  Color Lighter(double amount) const { return Lerp(Color{1, 1, 1, a}, amount); }
  Color WithAlpha(double alpha) const { return Color{r, g, b, alpha}; }
};

void SetColor(cairo_t* cr, const Color& c);
// Vertical two-stop gradient as the source, top colour at y0, bottom at y1.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom);

using PathFn = std::function<void(cairo_t*)>;

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void CapsulePath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius);
// Star with `points` tips, first tip straight up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);

// The path's outline: a round-joined stroke of `width` outside the shape (drawn before the fill
// so only its outer half shows).
void StrokeOutline(cairo_t* cr, const PathFn& path, const Color& color, double width);

// A blurred copy of the shape under it; the whole canvas is the blur's working area.
void SoftShadow(cairo_t* cr, int width, int height, const PathFn& path, double dx, double dy,
                double blur, const Color& color);

// Fills the shape with white fading from `alpha` at y0 to clear at y1, clipped to the shape.
void Gloss(cairo_t* cr, const PathFn& path, double y0, double y1, double alpha);

// Copies `image` onto `cr` with its top-left at (x, y).
void Blit(cairo_t* cr, cairo_surface_t* image, double x, double y);

}  // namespace StageGen::Assets
