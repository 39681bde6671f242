#pragma once
// Cairo drawing helpers with the house style: flat fills, a darker outline of the same hue, and a
// haze that fades distant objects towards the sky.
#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "Colour.h"
#include "Scene.h"

namespace StageGen {

struct Pt {
  double x, y;
};

class Painter {
 public:
  explicit Painter(cairo_t* cr) : cr_(cr) {}
  cairo_t* Cr() const { return cr_; }

  void SetHaze(const Rgb& colour, double amount) {
    haze_ = colour;
    hazeAmount_ = amount;
  }
  void SetMood(const Mood* mood) { mood_ = mood; }
  // The colour as it lands in the picture: the scene's grade applied.
  Rgb Graded(const Rgb& c) const;
  void SetLineWidth(double lw) { lineWidth_ = lw; }
  double LineWidth() const { return lineWidth_; }
  Rgb Hazed(const Rgb& c) const { return Mix(c, haze_, hazeAmount_); }
  Rgb OutlineOf(const Rgb& fill) const;

  // Paths (each starts a new path).
  void Rect(double x, double y, double w, double h);
  void RoundRect(double x, double y, double w, double h, double r);
  void Ellipse(double cx, double cy, double rx, double ry);
  void Circle(double cx, double cy, double r) { Ellipse(cx, cy, r, r); }
  void Poly(std::initializer_list<Pt> pts, bool close = true);
  void PolyV(const Pt* pts, int n, bool close = true);
  // Smooth closed curve through the points (Catmull-Rom turned into Béziers).
  void Blob(const Pt* pts, int n);
  void Star(double cx, double cy, double rOuter, double rInner, int points, double rotDeg = -90);
  void Heart(double cx, double cy, double size);

  // Painting the current path.
  void Fill(const Rgb& c, double alpha = 1);           // fill, keep nothing
  void FillOutline(const Rgb& c, double lwScale = 1);  // fill, then outline of the same hue
  void FillInk(const Rgb& c, const Rgb& ink, double lwScale = 1);
  void Stroke(const Rgb& c, double lw, double alpha = 1);
  void StrokeRound(const Rgb& c, double lw);
  void Line(double x0, double y0, double x1, double y1, const Rgb& c, double lw);

  // Pattern over the current path (used as a clip): 0 plain, 1 stripes, 2 dots, 3 checks, 4 zigzag.
  void PatternInPath(int pattern, const Rgb& c, double x, double y, double w, double h,
                     double cell);
  void Shadow(double cx, double cy, double rx, double ry, double alpha = 0.18);

  void Save() { cairo_save(cr_); }
  void Restore() { cairo_restore(cr_); }
  void Translate(double x, double y) { cairo_translate(cr_, x, y); }
  void Rotate(double deg) { cairo_rotate(cr_, deg * 3.14159265358979323846 / 180.0); }
  void Scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }

 private:
  void Source(const Rgb& c, double alpha);

  cairo_t* cr_;
  const Mood* mood_ = nullptr;
  Rgb haze_{1, 1, 1};
  double hazeAmount_ = 0;
  double lineWidth_ = 3;
};

}  // namespace StageGen
