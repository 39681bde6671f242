// Painters for the sea floor and outer space.
#include "KindUtil.h"

namespace StageGen {
namespace {
using namespace Kinds;

// Each painter draws one item around the origin, x running from about -w/2 to w/2 and y growing
// downwards, so h * 0.5 is the floor line and negative y is up. Shapes are laid down back to
// front, and later ones hide the joins of earlier ones, so the order of calls is part of the
// picture. Colours, count, variant and seed come from the Item, and the painters keep no state
// between calls. SeaSkyKinds is the way out of the anonymous namespace: it ties a name to each
// painter, along with the differences that kind allows and its numeric limits.
void Fish(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  // The tail's tip at -0.3w lies inside the body, whose left edge is 0.05w - 0.4w = -0.35w, so the
  // body painted later covers the join.
  p.Poly({{-w * 0.3, 0}, {-w * 0.5, -h * 0.4}, {-w * 0.44, 0}, {-w * 0.5, h * 0.4}});
  p.FillOutline(it.c2);
  p.Poly({{-w * 0.05, -h * 0.3}, {w * 0.1, -h * 0.5}, {w * 0.15, -h * 0.28}});
  p.FillOutline(it.c2, 0.8);
  p.Ellipse(w * 0.05, 0, w * 0.4, h * 0.36);
  p.FillOutline(it.c1);
  // Variant 0 stays plain. For the others the same ellipse is built afresh for each step, and the
  // outline is stroked again because the pattern is painted after the first one.
  if (it.variant > 0) {
    p.Ellipse(w * 0.05, 0, w * 0.4, h * 0.36);
    p.PatternInPath(it.variant, it.c2, -w * 0.2, -h * 0.4, w * 0.5, h * 0.8, w * 0.09);
    p.Ellipse(w * 0.05, 0, w * 0.4, h * 0.36);
    p.Stroke(p.OutlineOf(it.c1), p.LineWidth());
  }
  Eye(p, w * 0.25, -h * 0.06, std::min(w, h) * 0.09);
  Smile(p, w * 0.33, h * 0.05, w * 0.05, 1.5);
}

void Seaweed(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // At least one strand is drawn even when count is zero or negative.
  const int n = std::max(1, it.count);
  for (int i = 0; i < n; ++i) {
    // Centres the strands on x = 0 whatever their number: three strands stand at -0.25w, 0 and
    // 0.25w, and a single one at 0.
    const double bx = (i - (n - 1) / 2.0) * w * 0.25;
    // The remainder is 0, 1 or 2 for a non-negative seed, giving heights of 0.7h, 0.85h or h. With
    // seed 0 the first three strands are 0.7h, h and 0.85h, so neighbours differ while the same
    // seed repeats the same picture.
    const double th = h * (0.7 + 0.3 * ((i * 5 + it.seed) % 3) / 2.0);
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), bx, h * 0.5);
    for (int k = 1; k <= 6; ++k) {
      const double y = h * 0.5 - th * k / 6;
      cairo_line_to(p.Cr(), bx + ((k % 2) ? w * 0.08 : -w * 0.08), y);
    }
    // This wider, darker stroke goes under the coloured one. The extra 3 units of width leave a
    // rim of 1.5 on each side, and the second path must follow the same zigzag or the rim turns
    // uneven.
    p.StrokeRound(p.OutlineOf(it.c1), w * 0.12 + 3);
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), bx, h * 0.5);
    for (int k = 1; k <= 6; ++k) {
      const double y = h * 0.5 - th * k / 6;
      cairo_line_to(p.Cr(), bx + ((k % 2) ? w * 0.08 : -w * 0.08), y);
    }
    p.StrokeRound(i % 2 ? it.c1 : Lighten(it.c1, 0.1), w * 0.12);
  }
}

void Coral(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The floor of 2 also keeps the divisor n - 1 below from being zero.
  const int n = std::max(2, it.count);
  for (int i = 0; i < n; ++i) {
    const double t = n == 1 ? 0 : (i / (n - 1.0)) * 2 - 1;  // -1 .. 1 across the fan
    const double len = h * (0.55 + 0.2 * ((i % 2)));
    // Picks the tip's height by Pythagoras so that the branch is len long whatever its slant. With
    // w = 100, h = 120 and n = 3, the first branch has len 66 and ex -36, so ey = 60 - 55.3 = 4.7,
    // while the middle one has len 90 and ends at -30. The clamp to zero keeps sqrt valid when a
    // wide item makes ex longer than len; that tip then lies level with the root.
    const double ex = t * w * 0.36, ey = h * 0.5 - std::sqrt(std::max(0.0, len * len - ex * ex));
    p.Line(0, h * 0.5, ex, ey, p.OutlineOf(it.c1), w * 0.12 + 3);
    p.Line(0, h * 0.5, ex, ey, it.c1, w * 0.12);
    p.Circle(ex, ey, w * 0.08);
    p.FillOutline(Lighten(it.c1, 0.15), 0.7);
  }
}

void Bubbles(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int n = std::max(1, it.count);
  for (int i = 0; i < n; ++i) {
    // Spreads the bubbles evenly from 0.4h up to -0.4h; five of them sit at 0.4h, 0.2h, 0, -0.2h
    // and -0.4h. The extra term makes the divisor 1 for a single bubble, which stays at 0.4h.
    const double by = h * 0.4 - i * h * 0.8 / std::max(1, n - 1 + (n == 1));
    const double bx = ((i % 2) ? 1 : -1) * w * 0.15;
    // Radii cycle through 0.22w, 0.28w and 0.16w, so size depends on the index alone and a bubble
    // keeps its radius when count changes.
    const double r = w * (0.16 + 0.06 * ((i + 1) % 3));
    p.Circle(bx, by, r);
    p.Fill(kWhite, 0.25);
    p.Circle(bx, by, r);
    p.Stroke(kWhite, 2);
    Shine(p, bx - r * 0.35, by - r * 0.35, r * 0.2, r * 0.15, 0.8);
  }
}

// Everything here is scaled by the width alone, so the height of the item has no effect on the
// drawing.
void Starfish(Painter& p, const Item& it) {
  const double w = it.w;
  p.Star(0, 0, w * 0.48, w * 0.22, 5);
  p.FillOutline(it.c1);
  for (int i = 0; i < 5; ++i) {
    // Starts at -90 degrees, which is straight up with y growing downwards, and steps 72 degrees
    // to place five dots evenly round the centre.
    const double a = (-90 + i * 72) * kPi / 180;
    p.Circle(std::cos(a) * w * 0.25, std::sin(a) * w * 0.25, w * 0.03);
    p.Fill(Lighten(it.c1, 0.4));
  }
  Eye(p, -w * 0.06, -w * 0.02, w * 0.035);
  Eye(p, w * 0.06, -w * 0.02, w * 0.035);
}

void Shell(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), 0, h * 0.45);
  cairo_line_to(p.Cr(), -w * 0.46, -h * 0.1);
  cairo_curve_to(p.Cr(), -w * 0.4, -h * 0.5, w * 0.4, -h * 0.5, w * 0.46, -h * 0.1);
  cairo_close_path(p.Cr());
  p.FillOutline(it.c1);
  // The ribs fan out from one point near the base. Outer ribs end lower to follow the rounded top:
  // the middle one reaches -0.32h, and the outermost, at x = ±0.34w, reach -0.2h. The base plate
  // drawn next covers the point where they meet.
  for (int i = -2; i <= 2; ++i)
    p.Line(0, h * 0.4, i * w * 0.17, -h * 0.32 + std::abs(i) * h * 0.06, Darken(it.c1, 0.2), 1.8);
  p.Poly({{-w * 0.14, h * 0.35}, {w * 0.14, h * 0.35}, {w * 0.08, h * 0.5}, {-w * 0.08, h * 0.5}});
  p.FillOutline(Darken(it.c1, 0.05), 0.7);
}

void Jellyfish(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // Two tentacles at least, because their spacing divides by n - 1. They always span -0.3w to
  // 0.3w, so a higher count packs them closer.
  const int n = std::max(2, it.count);
  for (int i = 0; i < n; ++i) {
    const double tx = -w * 0.3 + i * (w * 0.6 / (n - 1));
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), tx, -h * 0.05);
    cairo_curve_to(p.Cr(), tx - w * 0.1, h * 0.15, tx + w * 0.1, h * 0.3, tx, h * 0.48);
    p.StrokeRound(Darken(it.c1, 0.1), 3);
  }
  cairo_new_path(p.Cr());
  // From kPi to 2 * kPi the arc runs over the top from left to right and ends at (0.42w, -0.05h),
  // where the curve for the lower rim takes over. The bell is painted after the tentacles so that
  // it hides their upper ends.
  cairo_arc(p.Cr(), 0, -h * 0.05, w * 0.42, kPi, 2 * kPi);
  cairo_curve_to(p.Cr(), w * 0.3, h * 0.05, -w * 0.3, h * 0.05, -w * 0.42, -h * 0.05);
  cairo_close_path(p.Cr());
  p.FillOutline(it.c1);
  Eye(p, -w * 0.12, -h * 0.15, w * 0.04);
  Eye(p, w * 0.12, -h * 0.15, w * 0.04);
  Cheek(p, -w * 0.22, -h * 0.08, w * 0.05);
  Cheek(p, w * 0.22, -h * 0.08, w * 0.05);
  Shine(p, -w * 0.2, -h * 0.32, w * 0.08, h * 0.05, 0.5);
}

void Chest(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.47, w * 0.5, h * 0.05);
  // Only variant 1 is open; any other value gets the closed, domed lid. The coins come before the
  // body, whose top edge at -0.05h cuts off their lower parts so that they seem to lie inside.
  if (it.variant == 1) {  // open, with gold
    p.RoundRect(-w * 0.46, -h * 0.5, w * 0.92, h * 0.3, 6);
    p.FillOutline(Darken(it.c1, 0.1));
    for (int i = 0; i < 5; ++i) {
      p.Circle(-w * 0.3 + i * w * 0.15, -h * 0.08 - (i % 2) * h * 0.06, w * 0.08);
      p.FillOutline(Hex(0xffd23c), 0.7);
    }
  } else {
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), -w * 0.46, -h * 0.05);
    cairo_curve_to(p.Cr(), -w * 0.46, -h * 0.5, w * 0.46, -h * 0.5, w * 0.46, -h * 0.05);
    cairo_close_path(p.Cr());
    p.FillOutline(it.c1);
  }
  p.Rect(-w * 0.46, -h * 0.05, w * 0.92, h * 0.5);
  p.FillOutline(it.c1);
  for (double bx : {-w * 0.3, w * 0.3}) {
    p.Rect(bx - w * 0.04, -h * 0.05, w * 0.08, h * 0.5);
    p.FillOutline(it.c2, 0.7);
  }
  // The lock runs from -0.1h to 0.08h, across the seam between lid and body at -0.05h, so it has
  // to be painted after both.
  p.RoundRect(-w * 0.07, -h * 0.1, w * 0.14, h * 0.18, 3);
  p.FillOutline(it.c2);
}

void Turtle(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  // Flippers and head are painted before the shell, which then overlaps their inner parts.
  for (double fx : {-w * 0.25, w * 0.2})
    for (double fy : {-h * 0.25, h * 0.25}) {
      p.Ellipse(fx, fy, w * 0.1, h * 0.16);
      p.FillOutline(it.c2, 0.8);
    }
  p.Ellipse(w * 0.38, 0, w * 0.13, h * 0.16);
  p.FillOutline(it.c2);
  Eye(p, w * 0.42, -h * 0.05, w * 0.025);
  p.Ellipse(0, 0, w * 0.33, h * 0.32);
  p.FillOutline(it.c1);
  p.Ellipse(0, 0, w * 0.33, h * 0.32);
  // The shell is patterned in every variant: 0 selects pattern 3 and any other value pattern 2.
  // The outline is stroked once more afterwards, as the pattern is painted after the first one.
  p.PatternInPath(it.variant == 0 ? 3 : 2, Darken(it.c1, 0.15), -w * 0.35, -h * 0.35, w * 0.7,
                  h * 0.7, w * 0.11);
  p.Ellipse(0, 0, w * 0.33, h * 0.32);
  p.Stroke(p.OutlineOf(it.c1), p.LineWidth());
}

void Crab(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // Runs for s = -1 and s = 1; multiplying each x by s mirrors the left side onto the right. The
  // body follows the loop so that it covers the inner ends of the claw arms.
  for (int s = -1; s <= 1; s += 2) {
    for (int k = 0; k < 3; ++k)
      p.Line(s * w * 0.2, h * 0.1 + k * h * 0.08, s * w * 0.45, h * 0.25 + k * h * 0.1,
             p.OutlineOf(it.c1), 3);
    p.Line(s * w * 0.2, -h * 0.05, s * w * 0.36, -h * 0.28, p.OutlineOf(it.c1), 3);
    p.Circle(s * w * 0.38, -h * 0.34, w * 0.1);
    p.FillOutline(it.c1, 0.8);
    // The pale wedge starts at the claw's centre and points outwards, so it has to follow the
    // claw's fill to show as the gap between the pincers.
    p.Poly({{s * w * 0.38, -h * 0.34}, {s * w * 0.5, -h * 0.44}, {s * w * 0.47, -h * 0.3}});
    p.Fill(Hex(0xfff3e0));
    p.Line(s * w * 0.08, -h * 0.15, s * w * 0.1, -h * 0.35, kDark, 2);
    Eye(p, s * w * 0.1, -h * 0.36, w * 0.04);
  }
  p.Ellipse(0, h * 0.05, w * 0.28, h * 0.2);
  p.FillOutline(it.c1);
  Smile(p, 0, h * 0.03, w * 0.06, 1.8);
}

void Octopus(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The arms are fixed at six and count is not read. The first three tips bend left and the last
  // three right. Each arm is stroked twice along the same curve, 0.1w and then 0.06w wide, which
  // leaves a rim of 0.02w on each side.
  for (int i = 0; i < 6; ++i) {
    const double tx = -w * 0.32 + i * w * 0.13;
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), tx, 0);
    cairo_curve_to(p.Cr(), tx - w * 0.1, h * 0.2, tx + w * 0.12, h * 0.3,
                   tx + (i < 3 ? -w * 0.1 : w * 0.1), h * 0.45);
    p.StrokeRound(p.OutlineOf(it.c1), w * 0.1);
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), tx, 0);
    cairo_curve_to(p.Cr(), tx - w * 0.1, h * 0.2, tx + w * 0.12, h * 0.3,
                   tx + (i < 3 ? -w * 0.1 : w * 0.1), h * 0.45);
    p.StrokeRound(it.c1, w * 0.06);
  }
  p.Ellipse(0, -h * 0.15, w * 0.36, h * 0.32);
  p.FillOutline(it.c1);
  Eye(p, -w * 0.12, -h * 0.15, w * 0.05);
  Eye(p, w * 0.12, -h * 0.15, w * 0.05);
  Smile(p, 0, -h * 0.06, w * 0.07, 2);
  if (it.variant == 1) {
    p.RoundRect(-w * 0.3, -h * 0.5, w * 0.6, h * 0.1, 3);
    p.FillOutline(it.c2);
  }
}

void Anchor(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Circle(0, -h * 0.4, w * 0.1);
  p.Stroke(p.OutlineOf(it.c1), w * 0.08);
  p.Line(0, -h * 0.3, 0, h * 0.4, p.OutlineOf(it.c1), w * 0.14);
  p.Line(0, -h * 0.3, 0, h * 0.4, it.c1, w * 0.08);
  p.Line(-w * 0.25, -h * 0.15, w * 0.25, -h * 0.15, it.c1, w * 0.08);
  cairo_new_path(p.Cr());
  // With y growing downwards, angles from 18 to 162 degrees trace the lower arc. Its radius
  // depends on w but its centre on h, so the arc meets the shank only at suitable proportions: for
  // w = 100 and h = 140 it bottoms out at 14 + 40 = 54, close to the shank's end at 56.
  cairo_arc(p.Cr(), 0, h * 0.1, w * 0.4, kPi * 0.1, kPi * 0.9);
  p.StrokeRound(it.c1, w * 0.08);
}

void Planet(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const double r = std::min(w, h) * 0.34;
  // The ring is drawn in two halves. This upper half goes behind the disc and the lower half, at
  // the end of the function, in front of it, which makes the ring appear to pass round the planet.
  if (it.variant == 1) {
    cairo_new_path(p.Cr());
    cairo_save(p.Cr());
    cairo_scale(p.Cr(), 1, 0.3);
    cairo_arc(p.Cr(), 0, 0, w * 0.48, kPi, 2 * kPi);
    // The scale is undone before stroking. Cairo keeps the flattened path across the restore, but
    // the pen would otherwise be squashed too and the ring's line would vary in thickness.
    cairo_restore(p.Cr());
    p.Stroke(it.c2, w * 0.05);
  }
  p.Circle(0, 0, r);
  p.FillOutline(it.c1);
  p.Circle(0, 0, r);
  p.PatternInPath(it.variant == 2 ? 1 : 0, Darken(it.c1, 0.12), -r, -r, 2 * r, 2 * r, r * 0.3);
  // A count of zero or less draws no spots. The first three land at x = -0.3r, 0 and 0.3r,
  // alternating between y = -0.2r and 0.2r; since x keeps growing with i, large counts would run
  // off the disc.
  for (int i = 0; i < it.count; ++i) {
    p.Circle(-r * 0.3 + i * r * 0.3, -r * 0.2 + (i % 2) * r * 0.4, r * 0.12);
    p.Fill(Darken(it.c1, 0.15));
  }
  Shine(p, -r * 0.4, -r * 0.45, r * 0.22, r * 0.12, 0.4);
  if (it.variant == 1) {
    cairo_new_path(p.Cr());
    cairo_save(p.Cr());
    cairo_scale(p.Cr(), 1, 0.3);
    cairo_arc(p.Cr(), 0, 0, w * 0.48, 0, kPi);
    cairo_restore(p.Cr());
    p.Stroke(it.c2, w * 0.05);
  }
}

void Rocket(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  cairo_t* cr = p.Cr();
  // Flame and fins are painted first so that the hull overlaps their inner edges; the nose cone
  // then goes over the hull and shares its tip at -0.5h.
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.16, h * 0.3);
  cairo_curve_to(cr, -w * 0.1, h * 0.45, w * 0.1, h * 0.45, w * 0.16, h * 0.3);
  cairo_line_to(cr, 0, h * 0.5);
  cairo_close_path(cr);
  p.FillOutline(Hex(0xffa63a), 0.7);
  for (int s = -1; s <= 1; s += 2) {
    p.Poly({{s * w * 0.2, h * 0.05},
            {s * w * 0.45, h * 0.3},
            {s * w * 0.45, h * 0.4},
            {s * w * 0.18, h * 0.3}});
    p.FillOutline(it.c2);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -h * 0.5);
  cairo_curve_to(cr, w * 0.35, -h * 0.3, w * 0.3, h * 0.1, w * 0.2, h * 0.32);
  cairo_line_to(cr, -w * 0.2, h * 0.32);
  cairo_curve_to(cr, -w * 0.3, h * 0.1, -w * 0.35, -h * 0.3, 0, -h * 0.5);
  cairo_close_path(cr);
  p.FillOutline(it.c1);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -h * 0.5);
  cairo_curve_to(cr, w * 0.18, -h * 0.4, w * 0.22, -h * 0.35, w * 0.24, -h * 0.3);
  cairo_line_to(cr, -w * 0.24, -h * 0.3);
  cairo_curve_to(cr, -w * 0.22, -h * 0.35, -w * 0.18, -h * 0.4, 0, -h * 0.5);
  cairo_close_path(cr);
  p.FillOutline(it.c2);
  const int n = std::max(1, it.count);
  for (int i = 0; i < n; ++i) {
    // Windows step down by 0.17h: three sit at -0.15h, 0.02h and 0.19h. A fourth would be centred
    // at 0.36h, below the hull's end at 0.32h, so the table's upper limit of 3 matters here.
    p.Circle(0, -h * 0.15 + i * h * 0.17, w * 0.1);
    p.FillOutline(Hex(0x9ad8f0), 0.8);
  }
}

void Ufo(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Ellipse(0, -h * 0.12, w * 0.22, h * 0.3);
  p.FillOutline(Hex(0xbfeaf5));
  p.Ellipse(0, -h * 0.05, w * 0.08, h * 0.09);
  p.FillOutline(Hex(0x8ad66a), 0.7);
  Eye(p, 0, -h * 0.07, w * 0.025);
  // The saucer spans -0.06h to 0.3h and is painted after the dome and its passenger, hiding the
  // lower part of both.
  p.Ellipse(0, h * 0.12, w * 0.48, h * 0.18);
  p.FillOutline(it.c1);
  const int n = std::max(2, it.count);
  for (int i = 0; i < n; ++i) {
    // The lights spread from -0.34w to 0.34w, which needs the minimum of 2 above to avoid dividing
    // by zero.
    p.Circle(-w * 0.34 + i * (w * 0.68 / (n - 1)), h * 0.14, w * 0.035);
    p.FillOutline(it.c2, 0.6);
  }
}

void Satellite(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  for (int s = -1; s <= 1; s += 2) {
    // Rect takes the left edge, so mirroring by s alone would misplace the left panel. The panels
    // cover -0.5w to -0.16w and 0.16w to 0.5w, leaving 0.01w between each and the body.
    p.Rect(s > 0 ? w * 0.16 : -w * 0.5, -h * 0.16, w * 0.34, h * 0.32);
    p.FillOutline(it.c2);
    p.Rect(s > 0 ? w * 0.16 : -w * 0.5, -h * 0.16, w * 0.34, h * 0.32);
    p.PatternInPath(3, Darken(it.c2, 0.2), s > 0 ? w * 0.16 : -w * 0.5, -h * 0.16, w * 0.34,
                    h * 0.32, w * 0.085);
  }
  p.RoundRect(-w * 0.15, -h * 0.25, w * 0.3, h * 0.5, 4);
  p.FillOutline(it.c1);
  p.Line(0, -h * 0.25, 0, -h * 0.45, Hex(0x8a8fa0), 2);
  p.Circle(0, -h * 0.46, w * 0.03);
  p.Fill(Hex(0xff4d4d));
}

void Comet(Painter& p, const Item& it) {  // flies right
  const double w = it.w, h = it.h;
  cairo_new_path(p.Cr());
  // The tail's wide end is 0.6h tall, the same as the head's diameter, and lies just right of the
  // head's centre, so the head painted next covers most of that straight edge.
  cairo_move_to(p.Cr(), w * 0.3, -h * 0.3);
  cairo_line_to(p.Cr(), -w * 0.5, -h * 0.05);
  cairo_line_to(p.Cr(), w * 0.3, h * 0.3);
  cairo_close_path(p.Cr());
  p.Fill(it.c2, 0.55);
  p.Circle(w * 0.28, 0, h * 0.3);
  p.FillOutline(it.c1);
}

void Asteroid(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The outline depends on the item's seed, and the path is left on the painter for the fill that
  // follows.
  RoundBlob(p, 0, 0, w * 0.45, h * 0.42, it.seed, 8, 0.15);
  p.FillOutline(it.c1);
  for (int i = 0; i < it.count; ++i) {
    p.Circle(-w * 0.2 + i * w * 0.18, -h * 0.1 + (i % 2) * h * 0.2, w * 0.07);
    p.FillOutline(Darken(it.c1, 0.15), 0.6);
  }
}

void StarItem(Painter& p, const Item& it) {
  const double w = it.w;
  // Both branches only build a path, and the shared fill below paints it. Variant 1 is a
  // four-pointed sparkle whose corners alternate between tips 0.5w out and notches at ±0.1w.
  if (it.variant == 1) {
    p.Poly({{0, -w * 0.5},
            {w * 0.1, -w * 0.1},
            {w * 0.5, 0},
            {w * 0.1, w * 0.1},
            {0, w * 0.5},
            {-w * 0.1, w * 0.1},
            {-w * 0.5, 0},
            {-w * 0.1, -w * 0.1}});
  } else {
    p.Star(0, 0, w * 0.48, w * 0.22, 5);
  }
  p.FillOutline(it.c1, 0.6);
}

void Astronaut(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The backpack shows on the left only, which makes the figure lopsided, so mirroring it gives a
  // visible change.
  p.RoundRect(-w * 0.38, -h * 0.1, w * 0.18, h * 0.42, 6);
  p.FillOutline(Hex(0xc9ccd8));
  for (int s = -1; s <= 1; s += 2) {
    p.RoundRect(s * w * 0.2 - w * 0.1, h * 0.2, w * 0.2, h * 0.3, 6);
    p.FillOutline(kWhite);
    p.RoundRect(s * w * 0.32 - w * 0.08, -h * 0.05, w * 0.16, h * 0.3, 6);
    p.FillOutline(kWhite);
  }
  p.RoundRect(-w * 0.28, -h * 0.12, w * 0.56, h * 0.42, w * 0.12);
  p.FillOutline(kWhite);
  // The suit is fixed white; c1 reaches only this chest panel and c2 only the visor.
  p.Rect(-w * 0.12, 0, w * 0.24, h * 0.12);
  p.FillOutline(it.c1, 0.7);
  p.Circle(0, -h * 0.28, w * 0.27);
  p.FillOutline(kWhite);
  p.RoundRect(-w * 0.2, -h * 0.38, w * 0.4, h * 0.2, w * 0.1);
  p.FillOutline(it.c2);
  Shine(p, -w * 0.08, -h * 0.33, w * 0.06, h * 0.03, 0.7);
}

void Alien(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Line(-w * 0.12, -h * 0.3, -w * 0.22, -h * 0.48, p.OutlineOf(it.c1), 2.5);
  p.Line(w * 0.12, -h * 0.3, w * 0.22, -h * 0.48, p.OutlineOf(it.c1), 2.5);
  p.Circle(-w * 0.22, -h * 0.46, w * 0.05);
  p.FillOutline(it.c2, 0.6);
  p.Circle(w * 0.22, -h * 0.46, w * 0.05);
  p.FillOutline(it.c2, 0.6);
  p.Ellipse(0, h * 0.25, w * 0.26, h * 0.24);
  p.FillOutline(it.c1);
  p.Ellipse(0, -h * 0.12, w * 0.36, h * 0.24);
  p.FillOutline(it.c1);
  const int n = std::max(1, it.count);
  for (int i = 0; i < n; ++i) {
    // Centres the row of eyes: one sits at 0, two at ±0.1w, three at -0.2w, 0 and 0.2w. The
    // spacing of 0.2w exceeds the eye's diameter of 0.16w, so neighbours stay apart.
    const double ex = (i - (n - 1) / 2.0) * w * 0.2;
    p.Circle(ex, -h * 0.14, w * 0.08);
    p.FillOutline(kWhite, 0.6);
    Eye(p, ex, -h * 0.13, w * 0.04);
  }
  Smile(p, 0, -h * 0.04, w * 0.08, 2);
}

// Shared base set for most kinds. Kinds for which one of the three is not wanted list their bits
// in full, such as bubbles, which are painted in fixed white and leave out Colour.
constexpr uint32_t kSeaLook = Bit(DiffKind::Colour) | Bit(DiffKind::Size) | Bit(DiffKind::Removed);

}  // namespace

const std::vector<KindInfo>& SeaSkyKinds() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. The first two numbers are the range for count and must agree with the floors in
  // the painters: jellyfish starts at 2 because its painter raises anything lower to 2, and a
  // change from 1 to 2 would not show. Kinds with the Count bit have a non-zero upper limit. The
  // third number is above 1 just for the kinds that carry the Pattern bit, whose painters read
  // variant.
  static const std::vector<KindInfo> kinds = {
      {"fish", Fish,
       kSeaLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 3,
       0.65},
      {"seaweed", Seaweed, Bit(DiffKind::Count) | Bit(DiffKind::Size), 1, 4, 1, 2.2},
      {"coral", Coral, kSeaLook | Bit(DiffKind::Count), 2, 6, 1, 1.2},
      {"bubbles", Bubbles, Bit(DiffKind::Count) | Bit(DiffKind::Removed) | Bit(DiffKind::Added), 1,
       5, 1, 2.75},
      {"starfish", Starfish, kSeaLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Added), 0, 0, 1, 1},
      {"shell", Shell, kSeaLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Added), 0, 0, 1, 0.9},
      {"jellyfish", Jellyfish, kSeaLook | Bit(DiffKind::Count) | Bit(DiffKind::Added), 2, 6, 1,
       1.4},
      {"chest", Chest, Bit(DiffKind::Colour) | Bit(DiffKind::Pattern) | Bit(DiffKind::Size), 0, 0,
       2, 0.77},
      {"turtle", Turtle, kSeaLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2, 0.67},
      {"crab", Crab, kSeaLook | Bit(DiffKind::Added), 0, 0, 1, 0.75},
      {"octopus", Octopus, kSeaLook | Bit(DiffKind::Pattern), 0, 0, 2, 1},
      {"anchor", Anchor, kSeaLook | Bit(DiffKind::Rotate), 0, 0, 1, 1.4},
      {"planet", Planet,
       Bit(DiffKind::Colour) | Bit(DiffKind::Pattern) | Bit(DiffKind::Count) | Bit(DiffKind::Size),
       0, 3, 3, 0.8},
      {"rocket", Rocket, kSeaLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Count), 1, 3, 1, 1.9},
      {"ufo", Ufo, kSeaLook | Bit(DiffKind::Count) | Bit(DiffKind::Added), 2, 6, 1, 0.67},
      {"satellite", Satellite, kSeaLook | Bit(DiffKind::Rotate), 0, 0, 1, 0.6},
      {"comet", Comet, kSeaLook | Bit(DiffKind::Mirror), 0, 0, 1, 0.38},
      {"asteroid", Asteroid, kSeaLook | Bit(DiffKind::Count) | Bit(DiffKind::Added), 0, 3, 1, 0.83},
      {"star", StarItem,
       Bit(DiffKind::Colour) | Bit(DiffKind::Removed) | Bit(DiffKind::Added) |
           Bit(DiffKind::Pattern),
       0, 0, 2, 1},
      {"astronaut", Astronaut, kSeaLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Rotate), 0, 0, 1,
       1.4},
      {"alien", Alien, kSeaLook | Bit(DiffKind::Count), 1, 3, 1, 1.25},
  };
  return kinds;
}

}  // namespace StageGen
