/*
 * Gives the kind painters shared colours, pi and small ready-made shapes, all drawn in whatever
 * coordinates the Painter has at the time. The helpers paint what they draw, except RoundBlob,
 * which only passes its points to Blob, so its caller must fill or stroke next. Leaf moves and
 * turns the coordinates and then puts them back.
 */
#pragma once
// Small shared pieces for the kind painters (eyes, leaves, shines), kept inline so each painter
// file reads on its own.
#include <cmath>

#include "Painter.h"
#include "Rng.h"
#include "Scene.h"

namespace StageGen::Kinds {

constexpr double kPi = 3.14159265358979323846;
inline const Rgb kWhite = Hex(0xfffdf7);
inline const Rgb kDark = Hex(0x2a2238);

inline void Eye(Painter& p, double x, double y, double r) {
  p.Circle(x, y, r);
  p.Fill(kDark);
  p.Circle(x + r * 0.35, y - r * 0.35, r * 0.38);
  p.Fill(kWhite);
}

inline void Shine(Painter& p, double x, double y, double rx, double ry, double alpha = 0.45) {
  p.Ellipse(x, y, rx, ry);
  p.Fill(kWhite, alpha);
}

inline void Cheek(Painter& p, double x, double y, double r) {
  p.Circle(x, y, r);
  p.Fill(Hex(0xff7a8a), 0.55);
}

// Y grows downward, so the arc from 27 to 153 degrees is the lower part of the circle and its ends
// turn up.
inline void Smile(Painter& p, double x, double y, double r, double lw) {
  cairo_new_path(p.Cr());
  cairo_arc(p.Cr(), x, y, r, 0.15 * kPi, 0.85 * kPi);
  p.StrokeRound(kDark, lw);
}

// A wobbly round blob of radius r, stable for a seed.
inline void RoundBlob(Painter& p, double cx, double cy, double rx, double ry, uint32_t seed,
                      int n = 9, double wobble = 0.12) {
  Rng rng(seed);
  // Holds 16 points, so n must not go above 16. The painters pass 6 to 11.
  Pt pts[16];
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * kPi / n;
    const double k = 1 + rng.Range(-wobble, wobble);
    pts[i] = {cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k};
  }
  p.Blob(pts, n);
}

inline void Leaf(Painter& p, double x, double y, double len, double wid, double angleDeg,
                 const Rgb& c) {
  p.Save();
  p.Translate(x, y);
  p.Rotate(angleDeg);
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -wid, len * 0.7, -wid, len, 0);
  cairo_curve_to(cr, len * 0.7, wid, len * 0.3, wid, 0, 0);
  cairo_close_path(cr);
  p.FillOutline(c, 0.8);
  p.Restore();
}

}  // namespace StageGen::Kinds
