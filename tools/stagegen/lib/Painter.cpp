/*
 * Draws on a cairo context in two steps: a path method replaces the current path, then a paint
 * method colours it and uses it up. Colours that go through Source are hazed first and graded by
 * the mood second. Haze, mood and base line width are state on the painter, so they must be set
 * before the shapes they should affect. Painting with no path in between draws nothing.
 */
#include "Painter.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace StageGen {
namespace {
const Rgb kInk = Hex(0x2a2238);
}  // namespace

// Both the fill and the ink are hazed before mixing, so the outline of a distant object fades
// along with its body.
Rgb Painter::OutlineOf(const Rgb& fill) const {
  return Mix(Darken(Hazed(fill), 0.5), Hazed(kInk), 0.35);
}

Rgb Painter::Graded(const Rgb& c) const {
  return mood_ ? mood_->Apply(c) : c;
}

void Painter::Source(const Rgb& c, double alpha) {
  const Rgb h = Graded(Hazed(c));
  if (alpha >= 1)
    cairo_set_source_rgb(cr_, h.r, h.g, h.b);
  else
    cairo_set_source_rgba(cr_, h.r, h.g, h.b, alpha);
}

void Painter::Rect(double x, double y, double w, double h) {
  cairo_new_path(cr_);
  cairo_rectangle(cr_, x, y, w, h);
}

// The radius is held between 0 and half the shorter side: a 100 x 20 box asked for r = 30 gets 10.
// Only the corner arcs are given; cairo joins each to the next with a straight edge.
void Painter::RoundRect(double x, double y, double w, double h, double r) {
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  cairo_new_path(cr_);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr_, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
  cairo_close_path(cr_);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry) {
  cairo_new_path(cr_);
  // Leaves an empty path, so a following fill draws nothing. A zero scale would also put the cairo
  // context into an error state.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
  // The scale is undone before any painting, so a later stroke has an even width instead of being
  // stretched with the ellipse.
  cairo_restore(cr_);
  cairo_close_path(cr_);
}

void Painter::Poly(std::initializer_list<Pt> pts, bool close) {
  std::vector<Pt> v(pts);
  PolyV(v.data(), static_cast<int>(v.size()), close);
}

void Painter::PolyV(const Pt* pts, int n, bool close) {
  cairo_new_path(cr_);
  for (int i = 0; i < n; ++i) {
    if (i == 0)
      cairo_move_to(cr_, pts[i].x, pts[i].y);
    else
      cairo_line_to(cr_, pts[i].x, pts[i].y);
  }
  if (close) cairo_close_path(cr_);
}

void Painter::Blob(const Pt* p, int n) {
  cairo_new_path(cr_);
  if (n < 3) return;
  cairo_move_to(cr_, p[0].x, p[0].y);
  for (int i = 0; i < n; ++i) {
    // Adding n keeps the index from going negative: with five points, i = 0 takes point 4 as its
    // predecessor. The wrap at both ends is what makes the curve close smoothly.
    const Pt& p0 = p[(i - 1 + n) % n];
    const Pt& p1 = p[i];
    const Pt& p2 = p[(i + 1) % n];
    const Pt& p3 = p[(i + 2) % n];
    cairo_curve_to(cr_, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                   p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr_);
}

// Outer and inner corners alternate, 180 / points degrees apart. With five points and a start of
// -90, the first tip points up, since y grows downwards, and the next inner corner lies at -54.
void Painter::Star(double cx, double cy, double ro, double ri, int points, double rotDeg) {
  std::vector<Pt> v;
  for (int i = 0; i < points * 2; ++i) {
    const double a = (rotDeg + i * 180.0 / points) * std::numbers::pi / 180;
    const double r = (i % 2 == 0) ? ro : ri;
    v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  PolyV(v.data(), static_cast<int>(v.size()));
}

// Runs from the bottom tip up the left side to the notch and back down the right; the two curves
// mirror each other about cx.
void Painter::Heart(double cx, double cy, double s) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, cx, cy + s * 0.45);
  cairo_curve_to(cr_, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
  cairo_curve_to(cr_, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
  cairo_close_path(cr_);
}

void Painter::Fill(const Rgb& c, double alpha) {
  Source(c, alpha);
  cairo_fill(cr_);
}

void Painter::FillOutline(const Rgb& c, double lwScale) {
  Source(c, 1);
  // The path must survive the fill because the stroke below follows it. The stroke is centred on
  // the edge, so half its width covers the fill.
  cairo_fill_preserve(cr_);
  // OutlineOf has already applied the haze; sending its result through Source would haze it twice.
  const Rgb o = OutlineOf(c);
  cairo_set_source_rgb(cr_, o.r, o.g, o.b);
  cairo_set_line_width(cr_, lineWidth_ * lwScale);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
}

void Painter::FillInk(const Rgb& c, const Rgb& ink, double lwScale) {
  Source(c, 1);
  cairo_fill_preserve(cr_);
  Source(ink, 1);
  cairo_set_line_width(cr_, lineWidth_ * lwScale);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
}

void Painter::Stroke(const Rgb& c, double lw, double alpha) {
  Source(c, alpha);
  cairo_set_line_width(cr_, lw);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr_);
}

void Painter::StrokeRound(const Rgb& c, double lw) {
  Source(c, 1);
  cairo_set_line_width(cr_, lw);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr_);
  // The cap is context state, so it is put back for code that strokes without setting its own.
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void Painter::Line(double x0, double y0, double x1, double y1, const Rgb& c, double lw) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  StrokeRound(c, lw);
}

// The path is used up in every case. The rectangle only places the motif, and the clip cuts it to
// the shape, so it should cover the shape's bounds. Numbers other than 0 to 3 give the zigzag.
void Painter::PatternInPath(int pattern, const Rgb& c, double x, double y, double w, double h,
                            double cell) {
  // A cell of zero or less would keep the loops below from ever advancing.
  if (pattern == 0 || cell <= 0) {
    cairo_new_path(cr_);
    return;
  }
  cairo_save(cr_);
  cairo_clip(cr_);
  Source(c, 1);
  if (pattern == 1) {
    for (double sx = x; sx < x + w; sx += cell * 2) cairo_rectangle(cr_, sx, y, cell, h);
    cairo_fill(cr_);
  } else if (pattern == 2) {
    int row = 0;
    // Odd rows shift by half a cell to stagger the dots, and both loops run a cell past the far
    // edge so that dots cut by the border still appear.
    for (double sy = y + cell * 0.5; sy < y + h + cell; sy += cell, ++row)
      for (double sx = x + (row % 2 ? cell * 0.5 : 0); sx < x + w + cell; sx += cell) {
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, sx, sy, cell * 0.22, 0, 2 * std::numbers::pi);
      }
    cairo_fill(cr_);
  } else if (pattern == 3) {
    int row = 0;
    for (double sy = y; sy < y + h; sy += cell, ++row) {
      int col = 0;
      for (double sx = x; sx < x + w; sx += cell, ++col)
        if ((row + col) % 2 == 0) cairo_rectangle(cr_, sx, sy, cell, cell);
    }
    cairo_fill(cr_);
  } else {
    for (double sy = y + cell * 0.5; sy < y + h + cell; sy += cell * 1.6) {
      cairo_move_to(cr_, x - cell, sy);
      int i = 0;
      for (double sx = x - cell; sx < x + w + cell; sx += cell * 0.5, ++i)
        cairo_line_to(cr_, sx, sy + ((i % 2) ? -cell * 0.3 : cell * 0.3));
    }
    cairo_set_line_width(cr_, cell * 0.25);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
  }
  cairo_restore(cr_);
  cairo_new_path(cr_);
}

void Painter::Shadow(double cx, double cy, double rx, double ry, double alpha) {
  Ellipse(cx, cy, rx, ry);
  // Haze weakens the shadow instead of tinting it: at full haze a fifth remains, so 0.18 becomes
  // 0.036.
  cairo_set_source_rgba(cr_, 0.1, 0.08, 0.2, alpha * (1 - hazeAmount_ * 0.8));
  cairo_fill(cr_);
}

}  // namespace StageGen
