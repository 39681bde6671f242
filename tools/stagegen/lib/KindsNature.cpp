// Painters for plants, animals and outdoor things. Every painter draws inside the item's box,
// centred on the origin: x in [-w/2, w/2], y in [-h/2, h/2], bottom edge at +h/2.
#include "KindUtil.h"

namespace StageGen {
namespace {
using namespace Kinds;

void Tree(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.32, h * 0.04);
  // The trunk narrows upward and goes down first, so the crown covers its top end.
  p.Poly(
      {{-w * 0.07, h * 0.47}, {-w * 0.05, -h * 0.05}, {w * 0.05, -h * 0.05}, {w * 0.07, h * 0.47}});
  p.FillOutline(it.c2);
  // Centre height of the crown. Crown, highlight and fruit are all placed from it and move
  // together when it changes.
  const double cy = -h * 0.14;
  // Variant 1 gives a smooth oval that does not depend on the seed. Other values give a blob whose
  // wobble is fixed by the seed.
  if (it.variant == 1) {
    p.Ellipse(0, cy - h * 0.04, w * 0.34, h * 0.36);
    p.FillOutline(it.c1);
  } else {
    RoundBlob(p, 0, cy, w * 0.47, h * 0.34, it.seed, 11, 0.08);
    p.FillOutline(it.c1);
  }
  // A separate seed keeps the highlight from repeating the wobble of the crown.
  RoundBlob(p, -w * 0.12, cy - h * 0.1, w * 0.2, h * 0.13, it.seed + 1, 7, 0.1);
  p.Fill(Lighten(it.c1, 0.18));
  Rng r(it.seed + 7);
  for (int i = 0; i < it.count; ++i) {
    // Spreads the fruit evenly round the crown, so a new count moves all of them. With four fruits
    // the angles are about 68, 158, 248 and 338 degrees.
    const double a = (i + 0.5) * 2 * kPi / std::max(1, it.count) + 0.4;
    // Steps through 0.55, 0.65 and 0.75 as i grows, so the fruits do not all lie on one ring.
    const double rr = 0.55 + 0.2 * ((i * 37) % 3) / 2.0;
    const double fx = std::cos(a) * w * 0.3 * rr, fy = cy + std::sin(a) * h * 0.22 * rr;
    p.Circle(fx, fy, std::min(w, h) * 0.045);
    p.FillOutline(it.c3, 0.7);
    Shine(p, fx - w * 0.012, fy - w * 0.014, w * 0.012, w * 0.009, 0.6);
  }
  (void)r;
}

void Pine(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.35, h * 0.035);
  p.Rect(-w * 0.06, h * 0.3, w * 0.12, h * 0.18);
  p.FillOutline(it.c2);
  const int layers = 3;
  // Goes from the top down, so each tier is painted over the foot of the one above. Tiers are
  // 0.42h tall but start only 0.2h apart, and their half widths are 0.26w, 0.38w and 0.5w. The
  // last one ends at 0.32h and covers the top of the trunk at 0.3h.
  for (int i = 0; i < layers; ++i) {
    const double top = -h * 0.5 + i * h * 0.2;
    const double bot = top + h * 0.42;
    const double half = w * (0.26 + 0.12 * i);
    p.Poly({{0, top}, {half, bot}, {-half, bot}});
    p.FillOutline(i % 2 ? Darken(it.c1, 0.06) : it.c1);
    if (it.variant == 1) {  // snow caps
      // The cap follows the slopes: 0.18h down a tier that is 0.42h tall, the tier is about 0.43
      // of its half width, and the cap's outer corners use 0.45. The points between them give the
      // lower edge its zigzag.
      p.Poly({{0, top},
              {half * 0.45, top + h * 0.18},
              {half * 0.15, top + h * 0.15},
              {0, top + h * 0.19},
              {-half * 0.2, top + h * 0.15},
              {-half * 0.45, top + h * 0.18}});
      p.Fill(kWhite);
    }
  }
  for (int i = 0; i < it.count; ++i) {  // baubles or cones
    // Multiplying and taking remainders scatters the balls without random numbers. The first three
    // land at -0.27w, 0.09w and -0.18w, at heights -0.05h, 0.19h and 0.13h. A place depends only
    // on i, so a higher count adds a ball and leaves the others where they were.
    const double fx = ((i * 53) % 7 - 3) * w * 0.09, fy = -h * 0.05 + ((i * 29) % 5) * h * 0.06;
    p.Circle(fx, fy, w * 0.045);
    p.FillOutline(it.c3, 0.7);
  }
}

void Palm(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(w * 0.05, h * 0.47, w * 0.3, h * 0.03);
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.04, h * 0.48);
  cairo_curve_to(cr, -w * 0.02, h * 0.1, w * 0.12, -h * 0.1, w * 0.05, -h * 0.25);
  cairo_line_to(cr, w * 0.11, -h * 0.25);
  cairo_curve_to(cr, w * 0.2, -h * 0.1, w * 0.06, h * 0.1, w * 0.06, h * 0.48);
  cairo_close_path(cr);
  p.FillOutline(it.c2);
  // Five marks climb the trunk from 0.4h to -0.16h. Both ends shift to the right with each step,
  // because the trunk leans that way.
  for (int i = 0; i < 5; ++i) {
    const double y = h * (0.4 - i * 0.14);
    p.Line(-w * 0.02 + i * w * 0.02, y, w * 0.06 + i * w * 0.015, y - h * 0.02, Darken(it.c2, 0.25),
           1.5);
  }
  const double angles[] = {-160, -120, -70, -25, 15, 200};
  // All leaves grow from 0.08w, the middle of the trunk's top, which spans 0.05w to 0.11w. They
  // come after the trunk so that they cover its flat end.
  for (double a : angles) Leaf(p, w * 0.08, -h * 0.26, w * 0.36, h * 0.07, a, it.c1);
  for (int i = 0; i < it.count; ++i) {
    // Odd ones hang 0.03h lower, and all are painted after the leaves so that they stay visible.
    p.Circle(w * 0.04 + i * w * 0.05, -h * 0.21 + (i % 2) * h * 0.03, w * 0.04);
    p.FillOutline(it.c3, 0.7);
  }
}

void Bush(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.42, w * 0.45, h * 0.07);
  // Two side blobs come first, and the lighter middle one then covers their inner edges. Each has
  // a seed of its own, so the three outlines differ.
  RoundBlob(p, -w * 0.2, h * 0.08, w * 0.28, h * 0.36, it.seed, 8);
  p.FillOutline(it.c1);
  RoundBlob(p, w * 0.2, h * 0.1, w * 0.28, h * 0.33, it.seed + 2, 8);
  p.FillOutline(it.c1);
  RoundBlob(p, 0, -h * 0.05, w * 0.3, h * 0.4, it.seed + 3, 8);
  p.FillOutline(Lighten(it.c1, 0.05));
  for (int i = 0; i < it.count; ++i) {
    // A step of 2.4 radians is about 137 degrees, which puts each berry well away from the last:
    // the first three are at 34, 172 and 309 degrees.
    const double a = i * 2.4 + 0.6;
    // The last factor goes through 0.5, 0.75 and 1, so berries also differ in how far out they sit
    // sideways.
    const double bx = std::cos(a) * w * 0.3 * (0.5 + 0.5 * ((i % 3) / 2.0)),
                 by = std::sin(a) * h * 0.22;
    p.Circle(bx, by, std::min(w, h) * 0.06);
    p.FillOutline(it.c3, 0.7);
  }
}

void Flower(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // Places the head one radius and 1 more below the top of the box. With w 100 and h 150, r is 42
  // and cy is -32, so a petal pointing up ends at -74, just inside the edge at -75.
  const double r = w * 0.42, cy = -h * 0.5 + r + 1;
  p.Line(0, cy, 0, h * 0.5, Hex(0x4c9a3b), std::max(2.0, w * 0.07));
  Leaf(p, 0, h * 0.25, w * 0.35, w * 0.12, -30, Hex(0x5cb347));
  // At least four petals are drawn, whatever the count says.
  const int n = std::max(4, it.count);
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * kPi / n;
    p.Save();
    p.Translate(0, cy);
    // Rotate takes degrees, while the angle above is in radians.
    p.Rotate(a * 180 / kPi);
    // Either shape lies along positive x from the head's centre and ends at r, so the turn above
    // is all that places it. The disc painted after the loop hides the inner ends.
    if (it.variant == 1)
      p.Poly({{0, 0}, {r * 0.5, -r * 0.28}, {r, 0}, {r * 0.5, r * 0.28}});
    else
      p.Ellipse(r * 0.55, 0, r * 0.45, r * 0.3);
    p.FillOutline(it.c1, 0.8);
    p.Restore();
  }
  p.Circle(0, cy, r * 0.32);
  p.FillOutline(it.c2, 0.8);
}

void Tulip(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The stem starts at -0.1h, inside the flower, whose lowest point is at -0.05h. The flower is
  // painted later and so covers the joint. The stem is never thinner than 2.
  p.Line(0, -h * 0.1, 0, h * 0.5, Hex(0x4c9a3b), std::max(2.0, w * 0.08));
  Leaf(p, 0, h * 0.45, h * 0.4, w * 0.14, -70, Hex(0x5cb347));
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  // The upper edge is a zigzag with tips at -0.42h, -0.48h and -0.42h and dips to -0.3h between
  // them. The two curves then come round underneath and meet at x 0.
  cairo_move_to(cr, -w * 0.4, -h * 0.42);
  cairo_line_to(cr, -w * 0.2, -h * 0.3);
  cairo_line_to(cr, 0, -h * 0.48);
  cairo_line_to(cr, w * 0.2, -h * 0.3);
  cairo_line_to(cr, w * 0.4, -h * 0.42);
  cairo_curve_to(cr, w * 0.45, -h * 0.1, w * 0.2, -h * 0.05, 0, -h * 0.05);
  cairo_curve_to(cr, -w * 0.2, -h * 0.05, -w * 0.45, -h * 0.1, -w * 0.4, -h * 0.42);
  cairo_close_path(cr);
  p.FillOutline(it.c1, 0.8);
}

void Sunflower(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const double r = w * 0.45, cy = -h * 0.5 + r + 1;
  p.Line(0, cy, 0, h * 0.5, Hex(0x4c8a33), std::max(3.0, w * 0.08));
  Leaf(p, 0, h * 0.15, w * 0.42, w * 0.14, -25, Hex(0x5ca340));
  // The angles -25 and -155 mirror each other about the vertical, so the two leaves point up to
  // the right and up to the left; this one starts lower on the stem.
  Leaf(p, 0, h * 0.3, w * 0.42, w * 0.14, -155, Hex(0x5ca340));
  // Eight is the fewest petals drawn.
  const int n = std::max(8, it.count);
  for (int i = 0; i < n; ++i) {
    p.Save();
    p.Translate(0, cy);
    // The decimal point in 360.0 matters: 14 petals need steps of about 25.7 degrees, and whole
    // number division would cut the first one to 25.
    p.Rotate(i * 360.0 / n);
    // A petal runs from 0.24r to r, and the disc of 0.42r painted later covers its inner end.
    p.Ellipse(r * 0.62, 0, r * 0.38, r * 0.16);
    p.FillOutline(it.c1, 0.7);
    p.Restore();
  }
  p.Circle(0, cy, r * 0.42);
  p.FillOutline(it.c2, 0.8);
  p.Circle(0, cy, r * 0.42);
  p.PatternInPath(2, Darken(it.c2, 0.3), -r, cy - r, 2 * r, 2 * r, r * 0.18);
}

void Mushroom(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.35, h * 0.05);
  // The stem reaches up to -0.1h and the cap's lower edge is at 0, so the cap has to come second
  // to hide the stem's top.
  p.RoundRect(-w * 0.16, -h * 0.1, w * 0.32, h * 0.58, w * 0.12);
  p.FillOutline(it.c2);
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  // Both caps start at -0.48w, 0 and end at 0.48w, 0, so the shared cairo_close_path draws the
  // flat underside for either of them.
  if (it.variant == 1) {  // pointed cap
    cairo_move_to(cr, -w * 0.48, 0);
    cairo_curve_to(cr, -w * 0.4, -h * 0.3, -w * 0.1, -h * 0.48, 0, -h * 0.49);
    cairo_curve_to(cr, w * 0.1, -h * 0.48, w * 0.4, -h * 0.3, w * 0.48, 0);
  } else {
    cairo_move_to(cr, -w * 0.48, 0);
    // The control points lie above the box, but a curve like this rises only to three quarters of
    // their height, which is about -0.41h.
    cairo_curve_to(cr, -w * 0.48, -h * 0.55, w * 0.48, -h * 0.55, w * 0.48, 0);
  }
  cairo_close_path(cr);
  p.FillOutline(it.c1);
  for (int i = 0; i < it.count; ++i) {
    // Centres the spots, so a new count moves them all. Three spots are at -0.2w, 0 and 0.2w, with
    // the middle one 0.1h higher; a count of zero draws none.
    const double sx = (i - (it.count - 1) / 2.0) * w * 0.2;
    const double sy = -h * (0.14 + 0.1 * ((i % 2)));
    p.Ellipse(sx, sy, w * 0.06, h * 0.05);
    p.Fill(it.c3);
  }
}

void Rock(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.42, w * 0.48, h * 0.08);
  RoundBlob(p, 0, h * 0.05, w * 0.46, h * 0.42, it.seed, 7, 0.1);
  p.FillOutline(it.c1);
  // The lighter patch has its own seed and no outline, so it reads as light on the stone and not
  // as a second stone.
  RoundBlob(p, -w * 0.12, -h * 0.1, w * 0.18, h * 0.12, it.seed + 5, 6, 0.1);
  p.Fill(Lighten(it.c1, 0.15));
}

void Grass(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  cairo_t* cr = p.Cr();
  for (int i = 0; i < 5; ++i) {
    // Blades stand 0.16w apart, with the middle one at 0. The factor i - 2 also makes the tips
    // lean outwards: at w 100 the fourth blade stands at 16 and its tip is at 26. Tips of odd
    // blades are 0.2h lower.
    const double bx = (i - 2) * w * 0.16;
    cairo_new_path(cr);
    cairo_move_to(cr, bx - w * 0.08, h * 0.5);
    cairo_curve_to(cr, bx - w * 0.05, 0, bx + (i - 2) * w * 0.05, -h * 0.2, bx + (i - 2) * w * 0.1,
                   -h * 0.5 + (i % 2) * h * 0.2);
    cairo_curve_to(cr, bx + w * 0.02, -h * 0.1, bx + w * 0.06, h * 0.1, bx + w * 0.08, h * 0.5);
    cairo_close_path(cr);
    p.Fill(i % 2 ? it.c1 : Darken(it.c1, 0.1));
  }
}

void Butterfly(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The sign s mirrors both wings of one side onto the other.
  for (int s = -1; s <= 1; s += 2) {
    p.Ellipse(s * w * 0.24, -h * 0.15, w * 0.24, h * 0.3);
    p.FillOutline(it.c1, 0.8);
    p.Ellipse(s * w * 0.2, h * 0.22, w * 0.17, h * 0.2);
    p.FillOutline(Darken(it.c1, 0.1), 0.8);
    if (it.variant == 0) {
      p.Circle(s * w * 0.26, -h * 0.18, w * 0.08);
      p.Fill(it.c2);
    } else {
      // Lays the upper wing again for the pattern, so the numbers must match its fill above. The
      // lower wing stays plain in every variant.
      p.Ellipse(s * w * 0.24, -h * 0.15, w * 0.24, h * 0.3);
      p.PatternInPath(1, it.c2, -w / 2, -h / 2, w, h, w * 0.07);
    }
  }
  // The upper wings just touch at x 0, so the body is painted after them to cover the seam.
  p.Ellipse(0, 0, w * 0.06, h * 0.38);
  p.FillOutline(Hex(0x3b2e4a), 0.8);
  p.Line(0, -h * 0.35, -w * 0.15, -h * 0.5, kDark, 1.5);
  p.Line(0, -h * 0.35, w * 0.15, -h * 0.5, kDark, 1.5);
}

void Bird(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  // The legs begin at 0.28h, a little inside the body, which is painted over their upper ends.
  p.Line(-w * 0.05, h * 0.28, -w * 0.08, h * 0.48, Hex(0xe08a2e), 2);
  p.Line(w * 0.08, h * 0.28, w * 0.08, h * 0.48, Hex(0xe08a2e), 2);
  p.Poly({{-w * 0.3, 0}, {-w * 0.5, -h * 0.15}, {-w * 0.48, h * 0.15}});
  p.FillOutline(Darken(it.c1, 0.1));
  p.Ellipse(-w * 0.02, h * 0.02, w * 0.36, h * 0.3);
  p.FillOutline(it.c1);
  p.Circle(w * 0.24, -h * 0.2, w * 0.2);
  p.FillOutline(it.c1);
  p.Ellipse(-w * 0.05, h * 0.12, w * 0.22, h * 0.14);
  p.Fill(Lighten(it.c1, 0.35));
  p.Poly({{w * 0.4, -h * 0.24}, {w * 0.52, -h * 0.16}, {w * 0.4, -h * 0.1}});
  p.FillOutline(Hex(0xf2a23a), 0.7);
  Eye(p, w * 0.3, -h * 0.25, w * 0.045);
  // The wing comes after the pale belly patch because the two overlap: the patch starts at -0.02h
  // and the wing reaches down to 0.1h.
  p.Ellipse(-w * 0.08, -h * 0.02, w * 0.18, h * 0.12);
  p.FillOutline(it.c2, 0.7);
}

void Bunny(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.4, h * 0.05);
  // The tail comes first, so the body hides most of it and only a tuft shows at the back.
  p.Circle(-w * 0.38, h * 0.18, w * 0.1);
  p.FillOutline(kWhite);
  p.Ellipse(-w * 0.08, h * 0.2, w * 0.32, h * 0.26);
  p.FillOutline(it.c1);
  // Two ears, 0.12w apart, each with a pink inner part. They come before the head, which then
  // covers their lower ends.
  for (int s = 0; s < 2; ++s) {
    p.Ellipse(w * (0.12 + s * 0.12), -h * 0.3, w * 0.07, h * 0.2);
    p.FillOutline(it.c1, 0.8);
    p.Ellipse(w * (0.12 + s * 0.12), -h * 0.3, w * 0.03, h * 0.13);
    p.Fill(Hex(0xf7a8b8));
  }
  p.Circle(w * 0.22, -h * 0.02, w * 0.2);
  p.FillOutline(it.c1);
  Eye(p, w * 0.28, -h * 0.06, w * 0.04);
  p.Circle(w * 0.41, 0, w * 0.03);
  p.Fill(Hex(0xf06f8a));
  Cheek(p, w * 0.3, h * 0.06, w * 0.04);
}

void Snail(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  // The foot and neck form one shape, and the shell is painted over its middle afterwards.
  cairo_move_to(cr, -w * 0.48, h * 0.45);
  cairo_line_to(cr, w * 0.3, h * 0.45);
  cairo_curve_to(cr, w * 0.45, h * 0.45, w * 0.45, -h * 0.05, w * 0.32, -h * 0.1);
  cairo_line_to(cr, w * 0.22, h * 0.2);
  cairo_close_path(cr);
  p.FillOutline(it.c2);
  p.Line(w * 0.32, -h * 0.08, w * 0.38, -h * 0.4, p.OutlineOf(it.c2), 2);
  p.Line(w * 0.36, -h * 0.08, w * 0.48, -h * 0.35, p.OutlineOf(it.c2), 2);
  Eye(p, w * 0.34, -h * 0.02, w * 0.03);
  p.Circle(-w * 0.1, h * 0.05, w * 0.33);
  p.FillOutline(it.c1);
  if (it.variant == 1) {
    // The shell's circle is laid three times in all: for the fill, for the pattern and for a new
    // outline over the pattern. All three need the same centre and radius.
    p.Circle(-w * 0.1, h * 0.05, w * 0.33);
    p.PatternInPath(1, Darken(it.c1, 0.2), -w * 0.45, -h * 0.5, w * 0.7, h, w * 0.07);
    p.Circle(-w * 0.1, h * 0.05, w * 0.33);
    p.Stroke(p.OutlineOf(it.c1), p.LineWidth());
  } else {
    cairo_new_path(cr);
    for (int i = 0; i < 60; ++i) {
      // Draws a spiral from the outside in with 60 points joined by short lines. The angle grows
      // by 0.25 to 14.75 radians, about 2.3 turns, while r shrinks from 0.3w to about 0.015w.
      // Dividing by 62 and not by 59 keeps the last radius above zero.
      const double a = i * 0.25, r = w * 0.3 * (1 - i / 62.0);
      const double x = -w * 0.1 + std::cos(a) * r, y = h * 0.05 + std::sin(a) * r;
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    p.StrokeRound(Darken(it.c1, 0.35), 2);
  }
}

void Ladybug(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The head is painted first, so the wing case covers its lower part.
  p.Circle(0, -h * 0.3, w * 0.2);
  p.FillOutline(kDark);
  p.Ellipse(0, h * 0.06, w * 0.44, h * 0.4);
  p.FillOutline(it.c1);
  p.Line(0, -h * 0.32, 0, h * 0.46, kDark, 2);
  for (int i = 0; i < it.count; ++i) {
    // Spots come in pairs, left before right, and i / 2 is the number of the pair. The first pair
    // is at 0.18w either side, the second at 0.24w, the third at 0.18w again, and each pair is
    // 0.2h lower. An odd count leaves the last pair with its left spot only.
    const double sx = ((i % 2) ? 1 : -1) * w * (0.18 + 0.06 * (i / 2 % 2));
    const double sy = -h * 0.12 + (i / 2) * h * 0.2;
    p.Circle(sx, sy, w * 0.07);
    p.Fill(kDark);
  }
}

void Cloud(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.42, h * 0.35);
  // Four curves make the puffs from left to right. Closing the path then adds the flat base at
  // 0.35h.
  cairo_curve_to(cr, -w * 0.55, h * 0.35, -w * 0.55, -h * 0.1, -w * 0.3, -h * 0.05);
  cairo_curve_to(cr, -w * 0.3, -h * 0.45, w * 0.05, -h * 0.55, w * 0.1, -h * 0.2);
  cairo_curve_to(cr, w * 0.2, -h * 0.45, w * 0.5, -h * 0.35, w * 0.38, -h * 0.0);
  cairo_curve_to(cr, w * 0.55, 0, w * 0.55, h * 0.35, w * 0.42, h * 0.35);
  cairo_close_path(cr);
  p.FillOutline(it.c1, 0.8);
  p.Ellipse(-w * 0.05, h * 0.25, w * 0.35, h * 0.06);
  p.Fill(Darken(it.c1, 0.05), 0.6);
}

void Sun(Painter& p, const Item& it) {
  const double w = it.w;
  // Draws six rays or more. A whole turn is shared out among them, so they stay evenly spaced at
  // any count.
  const int n = std::max(6, it.count);
  for (int i = 0; i < n; ++i) {
    p.Save();
    p.Rotate(i * 360.0 / n);
    // A ray starts at 0.3w, just outside the disc's 0.28w, and ends at 0.48w. It is drawn pointing
    // right and the turn above puts it in place.
    p.Poly({{w * 0.3, -w * 0.06}, {w * 0.48, 0}, {w * 0.3, w * 0.06}});
    p.FillOutline(it.c2, 0.7);
    p.Restore();
  }
  p.Circle(0, 0, w * 0.28);
  p.FillOutline(it.c1);
  Eye(p, -w * 0.09, -w * 0.03, w * 0.03);
  Eye(p, w * 0.09, -w * 0.03, w * 0.03);
  Smile(p, 0, w * 0.02, w * 0.09, 2);
  Cheek(p, -w * 0.16, w * 0.06, w * 0.04);
  Cheek(p, w * 0.16, w * 0.06, w * 0.04);
}

void Moon(Painter& p, const Item& it) {
  const double w = it.w;
  p.Circle(0, 0, w * 0.46);
  p.FillOutline(it.c1);
  for (int i = 0; i < it.count; ++i) {
    // A step of 2.1 radians, about 120 degrees, sends each crater to another side, while r goes
    // through 0.12w, 0.22w and 0.32w. Nothing here depends on the count, so raising it adds a
    // crater without moving the others.
    const double a = i * 2.1 + 0.3, r = w * (0.12 + 0.1 * (i % 3));
    p.Circle(std::cos(a) * r * 1.4, std::sin(a) * r * 1.2, w * (0.05 + 0.025 * (i % 2)));
    p.FillOutline(Darken(it.c1, 0.12), 0.6);
  }
}

void Beehive(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int bands = std::max(3, it.count);
  // Goes from the lowest band to the highest, so each new band lies over the top edge of the one
  // below.
  for (int i = bands - 1; i >= 0; --i) {
    const double t = (i + 0.5) / bands;
    // Half width of the band, taken from a sine over its height so that the hive bulges in the
    // middle. With three bands the values are about 0.40w, 0.49w and 0.40w.
    const double bw = w * (0.25 + 0.24 * std::sin(t * kPi * 0.85 + 0.25));
    // The extra 2 in height makes a band reach into the one below it, which keeps gaps from
    // showing between them.
    p.RoundRect(-bw, -h * 0.5 + i * h / bands, bw * 2, h / bands + 2, h / bands * 0.5);
    p.FillOutline(i % 2 ? it.c1 : Lighten(it.c1, 0.1), 0.8);
  }
  p.Ellipse(0, h * 0.25, w * 0.1, h * 0.08);
  p.Fill(Hex(0x4a2c1a));
}

void Pumpkin(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.45, w * 0.45, h * 0.06);
  p.RoundRect(-w * 0.05, -h * 0.5, w * 0.1, h * 0.2, 2);
  p.FillOutline(Hex(0x5a8a35));
  // The middle segment comes last so that it lies in front of both side ones, and it is slightly
  // lighter. Together they also cover the foot of the stem.
  for (int i : {-1, 1, 0}) {
    p.Ellipse(i * w * 0.2, h * 0.05, w * 0.28, h * 0.4);
    p.FillOutline(i == 0 ? Lighten(it.c1, 0.06) : it.c1);
  }
  // The face uses the fixed dark colour, so it does not change with the colours of the item.
  if (it.variant == 1) {  // lantern face
    p.Poly({{-w * 0.2, -h * 0.05}, {-w * 0.1, -h * 0.15}, {-w * 0.05, -h * 0.02}});
    p.Fill(kDark);
    p.Poly({{w * 0.2, -h * 0.05}, {w * 0.1, -h * 0.15}, {w * 0.05, -h * 0.02}});
    p.Fill(kDark);
    p.Ellipse(0, h * 0.18, w * 0.16, h * 0.06);
    p.Fill(kDark);
  }
}

void Haystack(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.45, w * 0.5, h * 0.06);
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.48, h * 0.45);
  cairo_curve_to(cr, -w * 0.45, -h * 0.35, -w * 0.2, -h * 0.5, 0, -h * 0.5);
  cairo_curve_to(cr, w * 0.2, -h * 0.5, w * 0.45, -h * 0.35, w * 0.48, h * 0.45);
  cairo_close_path(cr);
  p.FillOutline(it.c1);
  for (int i = 0; i < 9; ++i) {
    // Nine stalks, 0.09w apart, run from -0.36w to 0.36w. Each leans 0.03w to the right, and this
    // lean is what looks different in a mirrored stack. Their tops go through 0.1h, 0 and -0.1h.
    const double x = -w * 0.36 + i * w * 0.09;
    p.Line(x, h * 0.4, x + w * 0.03, h * 0.1 - (i % 3) * h * 0.1, Darken(it.c1, 0.2), 1.6);
  }
}

void Chicken(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.35, h * 0.04);
  // Legs and tail come before the body, which covers their inner ends. Comb, beak and eye have to
  // follow the head because they overlap it.
  p.Line(-w * 0.06, h * 0.25, -w * 0.06, h * 0.46, Hex(0xe8982e), 2.5);
  p.Line(w * 0.08, h * 0.25, w * 0.08, h * 0.46, Hex(0xe8982e), 2.5);
  p.Poly({{-w * 0.3, -h * 0.05}, {-w * 0.48, -h * 0.3}, {-w * 0.42, h * 0.05}});
  p.FillOutline(it.c1);
  p.Ellipse(0, h * 0.05, w * 0.36, h * 0.26);
  p.FillOutline(it.c1);
  p.Circle(w * 0.24, -h * 0.22, w * 0.16);
  p.FillOutline(it.c1);
  p.Poly({{w * 0.18, -h * 0.36},
          {w * 0.22, -h * 0.46},
          {w * 0.27, -h * 0.38},
          {w * 0.32, -h * 0.44},
          {w * 0.34, -h * 0.33}});
  p.FillOutline(Hex(0xe84a3a), 0.7);
  p.Poly({{w * 0.38, -h * 0.25}, {w * 0.5, -h * 0.2}, {w * 0.38, -h * 0.15}});
  p.FillOutline(Hex(0xf2a23a), 0.7);
  Eye(p, w * 0.28, -h * 0.25, w * 0.035);
  // The wing is a slightly darker c1 and is painted last, over the body.
  p.Ellipse(-w * 0.05, h * 0.02, w * 0.18, h * 0.12);
  p.FillOutline(Darken(it.c1, 0.08), 0.7);
}

void Cow(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.45, h * 0.05);
  // Legs start at 0.05h, well inside the body, which reaches 0.18h and is painted over them. The
  // hooves share each leg's left edge and width.
  for (double lx : {-w * 0.3, -w * 0.18, w * 0.15, w * 0.27}) {
    p.RoundRect(lx - w * 0.045, h * 0.05, w * 0.09, h * 0.42, w * 0.03);
    p.FillOutline(it.c1);
    p.Rect(lx - w * 0.045, h * 0.4, w * 0.09, h * 0.07);
    p.Fill(kDark);
  }
  p.RoundRect(-w * 0.42, -h * 0.2, w * 0.76, h * 0.38, h * 0.16);
  p.FillOutline(it.c1);
  for (int i = 0; i < it.count; ++i) {
    // Spots step 0.18w to the right from -0.3w and switch between -0.09h and 0.01h.
    const double sx = -w * 0.3 + i * w * 0.18, sy = -h * 0.05 + ((i % 2) ? h * 0.06 : -h * 0.04);
    // Adding i gives every spot an outline of its own, and earlier spots keep theirs when the
    // count grows.
    RoundBlob(p, sx, sy, w * 0.07, h * 0.08, it.seed + i, 6, 0.2);
    p.Fill(it.c2);
  }
  p.Line(-w * 0.42, -h * 0.12, -w * 0.48, h * 0.12, p.OutlineOf(it.c1), 2);
  // The head comes after the spots, followed by muzzle, ear, eye and horn, each of which lies on
  // the head or at its edge.
  p.RoundRect(w * 0.26, -h * 0.42, w * 0.22, h * 0.34, w * 0.08);
  p.FillOutline(it.c1);
  p.RoundRect(w * 0.27, -h * 0.2, w * 0.21, h * 0.13, w * 0.05);
  p.FillOutline(Hex(0xf4b2b8), 0.7);
  p.Ellipse(w * 0.24, -h * 0.4, w * 0.06, h * 0.035);
  p.FillOutline(it.c1, 0.7);
  Eye(p, w * 0.36, -h * 0.3, w * 0.025);
  p.Poly({{w * 0.3, -h * 0.42}, {w * 0.31, -h * 0.5}, {w * 0.34, -h * 0.42}});
  p.FillOutline(Hex(0xf0e2c0), 0.6);
}

void Pig(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.42, h * 0.05);
  // The body is painted over the tops of the legs, so only their lower parts show.
  for (double lx : {-w * 0.25, -w * 0.1, w * 0.12, w * 0.25}) {
    p.RoundRect(lx - w * 0.05, h * 0.15, w * 0.1, h * 0.32, w * 0.03);
    p.FillOutline(it.c1);
  }
  p.Ellipse(-w * 0.02, h * 0.02, w * 0.4, h * 0.32);
  p.FillOutline(it.c1);
  p.Circle(w * 0.3, -h * 0.1, w * 0.18);
  p.FillOutline(it.c1);
  p.Poly({{w * 0.2, -h * 0.25}, {w * 0.22, -h * 0.45}, {w * 0.32, -h * 0.3}});
  p.FillOutline(Darken(it.c1, 0.05), 0.7);
  p.Ellipse(w * 0.44, -h * 0.06, w * 0.06, h * 0.08);
  p.FillOutline(Darken(it.c1, 0.1), 0.7);
  Eye(p, w * 0.33, -h * 0.16, w * 0.025);
  cairo_new_path(p.Cr());
  // The tail is an arc from 0 to 288 degrees. The missing fifth of the circle makes it look curled
  // and not like a ring.
  cairo_arc(p.Cr(), -w * 0.44, -h * 0.05, w * 0.05, 0, 1.6 * kPi);
  p.StrokeRound(p.OutlineOf(it.c1), 2);
}

void Fox(Painter& p, const Item& it) {  // faces right, sitting
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.4, h * 0.04);
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  // The tail is painted first, since its root lies inside the body that follows.
  cairo_move_to(cr, -w * 0.1, h * 0.4);
  cairo_curve_to(cr, -w * 0.6, h * 0.5, -w * 0.55, -h * 0.05, -w * 0.35, 0);
  cairo_curve_to(cr, -w * 0.35, h * 0.2, -w * 0.2, h * 0.3, -w * 0.05, h * 0.3);
  cairo_close_path(cr);
  p.FillOutline(it.c1);
  p.Ellipse(-w * 0.42, h * 0.05, w * 0.08, h * 0.07);
  p.Fill(kWhite);
  p.Ellipse(0, h * 0.18, w * 0.22, h * 0.3);
  p.FillOutline(it.c1);
  p.Ellipse(w * 0.03, h * 0.22, w * 0.1, h * 0.2);
  p.Fill(kWhite);
  p.Poly({{-w * 0.12, -h * 0.28}, {-w * 0.14, -h * 0.5}, {0, -h * 0.36}});
  p.FillOutline(it.c1, 0.8);
  p.Poly({{w * 0.1, -h * 0.36}, {w * 0.2, -h * 0.5}, {w * 0.22, -h * 0.28}});
  p.FillOutline(it.c1, 0.8);
  // The head's right corner at 0.42w, -0.15h is the tip of the snout. The white patch uses that
  // corner and the lower one again, and the nose is centred on the tip, so all three must move
  // together.
  p.Poly(
      {{-w * 0.17, -h * 0.3}, {w * 0.25, -h * 0.3}, {w * 0.42, -h * 0.15}, {w * 0.05, -h * 0.05}});
  p.FillOutline(it.c1);
  p.Poly({{w * 0.15, -h * 0.16}, {w * 0.42, -h * 0.15}, {w * 0.05, -h * 0.05}});
  p.Fill(kWhite);
  p.Circle(w * 0.42, -h * 0.15, w * 0.03);
  p.Fill(kDark);
  Eye(p, w * 0.12, -h * 0.23, w * 0.03);
}

void Owl(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Ellipse(0, h * 0.05, w * 0.42, h * 0.44);
  p.FillOutline(it.c1);
  p.Ellipse(0, h * 0.18, w * 0.26, h * 0.28);
  p.Fill(it.c2);
  // Lays the belly again for its pattern, with the same numbers as the fill. Tufts, eyes and beak
  // come later and so stay free of the pattern.
  p.Ellipse(0, h * 0.18, w * 0.26, h * 0.28);
  p.PatternInPath(it.variant == 1 ? 4 : 2, Darken(it.c2, 0.2), -w * 0.3, -h * 0.1, w * 0.6, h * 0.6,
                  w * 0.12);
  p.Poly({{-w * 0.4, -h * 0.2}, {-w * 0.32, -h * 0.5}, {-w * 0.15, -h * 0.32}});
  p.FillOutline(it.c1, 0.8);
  p.Poly({{w * 0.4, -h * 0.2}, {w * 0.32, -h * 0.5}, {w * 0.15, -h * 0.32}});
  p.FillOutline(it.c1, 0.8);
  for (int s = -1; s <= 1; s += 2) {
    p.Circle(s * w * 0.17, -h * 0.18, w * 0.15);
    p.FillOutline(kWhite, 0.8);
    // The pupils are at 0.15w and the whites at 0.17w, so the owl looks slightly towards the
    // middle.
    Eye(p, s * w * 0.15, -h * 0.17, w * 0.07);
  }
  p.Poly({{-w * 0.05, -h * 0.07}, {w * 0.05, -h * 0.07}, {0, h * 0.03}});
  p.FillOutline(Hex(0xf2a23a), 0.7);
}

void Log(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.4, w * 0.5, h * 0.12);
  p.RoundRect(-w * 0.45, -h * 0.4, w * 0.85, h * 0.8, h * 0.3);
  p.FillOutline(it.c1);
  // Three grain lines, each 0.2w further right and 0.08h lower than the one before.
  for (int i = 0; i < 3; ++i)
    p.Line(-w * 0.35 + i * w * 0.2, -h * 0.15 + i * h * 0.08, -w * 0.15 + i * w * 0.2,
           -h * 0.15 + i * h * 0.08, Darken(it.c1, 0.25), 1.8);
  // The cut face reaches 0.48w and covers the log's rounded right end at 0.4w. Having it on one
  // side only makes the log differ from its mirror image.
  p.Ellipse(w * 0.38, 0, w * 0.1, h * 0.4);
  p.FillOutline(Hex(0xe8c48a));
  p.Ellipse(w * 0.38, 0, w * 0.05, h * 0.2);
  p.Stroke(Hex(0xb88a4a), 1.5);
}

void Campfire(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Ellipse(0, h * 0.38, w * 0.5, h * 0.12);
  p.Fill(Hex(0xffb347), 0.3);
  for (int i = 0; i < 7; ++i) {
    // Seven stones stand on a very flat ellipse, 0.36w by 0.06h, so the ring looks as if it lies
    // on the ground.
    const double a = i * 2 * kPi / 7;
    p.Ellipse(std::cos(a) * w * 0.36, h * 0.38 + std::sin(a) * h * 0.06, w * 0.08, h * 0.06);
    p.FillOutline(Hex(0x8e8a9a), 0.7);
  }
  p.Save();
  p.Translate(0, h * 0.3);
  p.Rotate(-18);
  p.RoundRect(-w * 0.32, -h * 0.05, w * 0.64, h * 0.1, h * 0.05);
  p.FillOutline(Hex(0x8a5a34));
  // Ends the first log's move and turn before the second one starts. Without this the 18 degrees
  // would cancel the -18, and the second log would lie flat and lower down.
  p.Restore();
  p.Save();
  p.Translate(0, h * 0.3);
  p.Rotate(18);
  p.RoundRect(-w * 0.32, -h * 0.05, w * 0.64, h * 0.1, h * 0.05);
  p.FillOutline(Hex(0x9a6a3e));
  p.Restore();
  cairo_t* cr = p.Cr();
  // Draws one flame at scale s. The foot stays at 0.28h for every scale while width and tip
  // shrink, so the flames share a base: the tips are at about -0.46h, -0.29h and -0.15h for the
  // three sizes used below.
  auto flame = [&](double s, const Rgb& c) {
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.22 * s, h * 0.28);
    cairo_curve_to(cr, -w * 0.3 * s, 0, -w * 0.05 * s, -h * 0.1 * s, 0, -h * 0.48 * s + h * 0.02);
    cairo_curve_to(cr, w * 0.12 * s, -h * 0.15 * s, w * 0.3 * s, 0, w * 0.22 * s, h * 0.28);
    cairo_close_path(cr);
    p.FillOutline(c, 0.7);
  };
  // The largest flame goes first; in the other order it would cover the smaller ones.
  flame(1.0, it.c1);
  flame(0.65, it.c2);
  flame(0.35, Hex(0xfff3b0));
}

void Tent(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.52, h * 0.05);
  p.Poly({{0, -h * 0.48}, {w * 0.5, h * 0.45}, {-w * 0.5, h * 0.45}});
  p.FillOutline(it.c1);
  // The same triangle serves for the fill, the pattern and the outline. The outline is stroked
  // again because the pattern is painted over the first one.
  p.Poly({{0, -h * 0.48}, {w * 0.5, h * 0.45}, {-w * 0.5, h * 0.45}});
  p.PatternInPath(it.variant, Darken(it.c1, 0.12), -w / 2, -h / 2, w, h, w * 0.08);
  p.Poly({{0, -h * 0.48}, {w * 0.5, h * 0.45}, {-w * 0.5, h * 0.45}});
  p.Stroke(p.OutlineOf(it.c1), p.LineWidth());
  p.Poly({{0, -h * 0.2}, {w * 0.18, h * 0.45}, {-w * 0.18, h * 0.45}});
  p.FillOutline(Darken(it.c1, 0.45));
  // The flap shares its top and right corner with the opening and covers its right part. It is
  // what makes the tent differ from its mirror image.
  p.Poly({{0, -h * 0.2}, {w * 0.18, h * 0.45}, {w * 0.05, h * 0.45}});
  p.FillOutline(it.c2);
  p.Line(0, -h * 0.48, 0, -h * 0.58 + 4, p.OutlineOf(it.c1), 2.5);
}

void Lantern(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // A see-through glow goes down first, so that the lantern itself is painted over it at full
  // strength.
  p.Circle(0, h * 0.08, w * 0.5);
  p.Fill(Hex(0xffe38a), 0.25);
  cairo_new_path(p.Cr());
  // With y growing downward, the arc from 180 to 360 degrees is the upper half of the circle. Its
  // ends are at -0.3h, where the lid painted next covers them.
  cairo_arc(p.Cr(), 0, -h * 0.3, w * 0.2, kPi, 2 * kPi);
  p.Stroke(kDark, 2);
  p.RoundRect(-w * 0.3, -h * 0.32, w * 0.6, h * 0.1, 3);
  p.FillOutline(it.c1);
  p.RoundRect(-w * 0.25, -h * 0.22, w * 0.5, h * 0.52, 5);
  p.FillOutline(Hex(0xfff1a8));
  p.Ellipse(0, h * 0.08, w * 0.1, h * 0.15);
  p.Fill(Hex(0xffa63a));
  p.RoundRect(-w * 0.32, h * 0.3, w * 0.64, h * 0.12, 3);
  p.FillOutline(it.c1);
}

void Backpack(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.45, h * 0.04);
  p.RoundRect(-w * 0.42, -h * 0.4, w * 0.84, h * 0.86, w * 0.25);
  p.FillOutline(it.c1);
  // The flap has the body's left edge, width and corner radius, so the two line up at the top. It
  // ends at -0.04h, and the buckle at -0.05h sits across that edge.
  p.RoundRect(-w * 0.42, -h * 0.4, w * 0.84, h * 0.36, w * 0.25);
  p.FillOutline(Darken(it.c1, 0.1));
  p.RoundRect(-w * 0.28, h * 0.08, w * 0.56, h * 0.3, w * 0.08);
  p.FillOutline(it.c2);
  p.Circle(0, -h * 0.05, w * 0.06);
  p.FillOutline(it.c3, 0.7);
}

void Snowman(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.45, h * 0.04);
  // Builds from the lowest ball upward. The arms come between the lower and the middle ball, so
  // the middle one covers their inner ends.
  p.Circle(0, h * 0.22, w * 0.42);
  p.FillOutline(kWhite);
  p.Line(-w * 0.22, -h * 0.05, -w * 0.5, -h * 0.2, Hex(0x7a4a2a), 2.5);
  p.Line(w * 0.22, -h * 0.05, w * 0.5, -h * 0.25, Hex(0x7a4a2a), 2.5);
  p.Circle(0, -h * 0.05, w * 0.3);
  p.FillOutline(kWhite);
  p.Circle(0, -h * 0.28, w * 0.22);
  p.FillOutline(kWhite);
  for (int i = 0; i < it.count; ++i) {
    // Buttons go down from -0.1h in steps of 0.1h, so a higher count adds one below the others.
    p.Circle(0, -h * 0.1 + i * h * 0.1, w * 0.035);
    p.Fill(kDark);
  }
  p.RoundRect(-w * 0.24, -h * 0.17, w * 0.48, h * 0.06, 3);
  p.FillOutline(it.c1, 0.8);
  p.RoundRect(w * 0.06, -h * 0.17, w * 0.1, h * 0.2, 3);
  p.FillOutline(it.c1, 0.8);
  Eye(p, -w * 0.07, -h * 0.31, w * 0.025);
  Eye(p, w * 0.07, -h * 0.31, w * 0.025);
  p.Poly({{0, -h * 0.27}, {w * 0.18, -h * 0.25}, {0, -h * 0.24}});
  p.FillOutline(Hex(0xf08a2a), 0.6);
  // Variant 1 wears a hat, whose brim is painted after the crown to cover its lower edge. Other
  // values give a cap with a white bobble, and closing the half circle draws the cap's straight
  // lower edge.
  if (it.variant == 1) {
    p.Rect(-w * 0.18, -h * 0.5, w * 0.36, h * 0.14);
    p.FillOutline(it.c2);
    p.Rect(-w * 0.26, -h * 0.38, w * 0.52, h * 0.04);
    p.FillOutline(it.c2);
  } else {
    cairo_new_path(p.Cr());
    cairo_arc(p.Cr(), 0, -h * 0.37, w * 0.2, kPi, 2 * kPi);
    cairo_close_path(p.Cr());
    p.FillOutline(it.c2);
    p.Circle(0, -h * 0.47, w * 0.06);
    p.FillOutline(kWhite, 0.7);
  }
}

void Present(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.48, h * 0.05);
  p.Rect(-w * 0.42, -h * 0.2, w * 0.84, h * 0.66);
  p.FillOutline(it.c1);
  // The pattern belongs to the box only, so it is painted before the lid and the ribbon, which
  // then stay plain.
  p.Rect(-w * 0.42, -h * 0.2, w * 0.84, h * 0.66);
  p.PatternInPath(it.variant == 1 ? 2 : 0, Lighten(it.c1, 0.3), -w / 2, -h * 0.2, w, h * 0.7,
                  w * 0.16);
  p.Rect(-w * 0.48, -h * 0.32, w * 0.96, h * 0.16);
  p.FillOutline(Darken(it.c1, 0.06));
  // The ribbon runs from the lid's top at -0.32h to the box's foot at 0.46h, so it has to come
  // after both.
  p.Rect(-w * 0.07, -h * 0.32, w * 0.14, h * 0.78);
  p.FillOutline(it.c2, 0.8);
  p.Ellipse(-w * 0.15, -h * 0.38, w * 0.14, h * 0.08);
  p.FillOutline(it.c2, 0.8);
  p.Ellipse(w * 0.15, -h * 0.38, w * 0.14, h * 0.08);
  p.FillOutline(it.c2, 0.8);
}

void Sled(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  // The runner is an open line, stroked and not filled, that curls up at the right, which is the
  // front.
  cairo_move_to(cr, -w * 0.45, h * 0.35);
  cairo_line_to(cr, w * 0.3, h * 0.35);
  cairo_curve_to(cr, w * 0.5, h * 0.35, w * 0.5, 0, w * 0.38, 0);
  p.StrokeRound(Hex(0x5a5a6a), 4);
  // The posts end at 0.05h, and the deck painted after them reaches 0.08h, so it covers their
  // tops.
  p.Line(-w * 0.25, h * 0.35, -w * 0.25, h * 0.05, Hex(0x5a5a6a), 3);
  p.Line(w * 0.15, h * 0.35, w * 0.15, h * 0.05, Hex(0x5a5a6a), 3);
  p.RoundRect(-w * 0.45, -h * 0.1, w * 0.8, h * 0.18, 4);
  p.FillOutline(it.c1);
  p.RoundRect(-w * 0.45, -h * 0.1, w * 0.8, h * 0.18, 4);
  p.PatternInPath(it.variant, Lighten(it.c1, 0.25), -w / 2, -h * 0.1, w, h * 0.2, w * 0.05);
}

void Firefly(Painter& p, const Item& it) {
  const double w = it.w;
  // Draws one light even when the count is zero.
  for (int i = 0; i < std::max(1, it.count); ++i) {
    // Lights step 0.1w to the right from -0.4w while their height jumps about: the first four are
    // at -0.36w, -0.12w, 0.12w and 0.36w. Both directions use w, so the height of the box plays no
    // part. A place depends only on i, so a new light leaves the others alone.
    const double fx = ((i * 37) % 9 - 4) * w * 0.1, fy = ((i * 23) % 7 - 3) * w * 0.12;
    // The faint glow has to come before the bright core, which is less than half as wide.
    p.Circle(fx, fy, w * 0.1);
    p.Fill(it.c1, 0.35);
    p.Circle(fx, fy, w * 0.045);
    p.Fill(Lighten(it.c1, 0.5));
  }
}

void Scarecrow(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The two poles come first; shirt and head then cover the places where they cross and end.
  p.Line(0, -h * 0.2, 0, h * 0.5, Hex(0x8a5a34), 4);
  p.Line(-w * 0.45, -h * 0.08, w * 0.45, -h * 0.08, Hex(0x8a5a34), 4);
  p.Poly(
      {{-w * 0.3, -h * 0.15}, {w * 0.3, -h * 0.15}, {w * 0.22, h * 0.25}, {-w * 0.22, h * 0.25}});
  p.FillOutline(it.c1);
  // Lays the shirt's four corners again for the pattern, so this list must stay equal to the one
  // above.
  p.Poly(
      {{-w * 0.3, -h * 0.15}, {w * 0.3, -h * 0.15}, {w * 0.22, h * 0.25}, {-w * 0.22, h * 0.25}});
  p.PatternInPath(it.variant == 0 ? 3 : 1, Darken(it.c1, 0.15), -w / 2, -h * 0.2, w, h * 0.5,
                  w * 0.1);
  p.Circle(0, -h * 0.27, w * 0.15);
  p.FillOutline(Hex(0xf0d9a0));
  Eye(p, -w * 0.05, -h * 0.28, w * 0.02);
  Eye(p, w * 0.05, -h * 0.28, w * 0.02);
  // The hat comes after the head and covers its top: the brim lies at -0.34h, the sides step in to
  // 0.12w, and the tip reaches the top of the box.
  p.Poly({{-w * 0.3, -h * 0.34},
          {w * 0.3, -h * 0.34},
          {w * 0.12, -h * 0.38},
          {0, -h * 0.5},
          {-w * 0.12, -h * 0.38}});
  p.FillOutline(it.c2);
}

constexpr uint32_t kAllLook = Bit(DiffKind::Colour) | Bit(DiffKind::Size) | Bit(DiffKind::Removed);
// Adds Mirror for painters that draw something facing one way, where the mirrored picture is
// visibly different.
constexpr uint32_t kBeast = kAllLook | Bit(DiffKind::Mirror);

}  // namespace

const std::vector<KindInfo>& NatureKinds() {
  // Made on the first call and kept, so later calls return the same table. Each row must offer
  // only what its painter can show: Mirror needs a drawing that is not symmetrical, Count a
  // painter that reads it.count, and Pattern one that reads it.variant. When a painter stops using
  // one of these fields, take the bit out of its row as well.
  static const std::vector<KindInfo> kinds = {
      {"tree", Tree,
       Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Count) | Bit(DiffKind::Pattern),
       0, 6, 2, 1.27},
      {"pine", Pine, Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Count), 0, 5, 2,
       1.7},
      {"palm", Palm,
       Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Mirror) | Bit(DiffKind::Count),
       0, 3, 1, 1.37},
      {"bush", Bush, Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Count), 0, 6, 1,
       0.64},
      {"flower", Flower,
       kAllLook | Bit(DiffKind::Count) | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 5, 8, 2,
       1.5},
      {"tulip", Tulip, kAllLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Added), 0, 0, 1, 1.9},
      {"sunflower", Sunflower, kAllLook | Bit(DiffKind::Rotate), 8, 14, 1, 2.1},
      {"mushroom", Mushroom,
       kAllLook | Bit(DiffKind::Count) | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 5, 2, 1},
      {"rock", Rock, Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Added), 0, 0, 1,
       0.57},
      {"grass", Grass, 0, 0, 0, 1, 0.85},
      {"butterfly", Butterfly,
       kAllLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 2,
       0.82},
      {"bird", Bird, kBeast | Bit(DiffKind::Added), 0, 0, 1, 0.78},
      {"bunny", Bunny,
       Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Mirror) | Bit(DiffKind::Added),
       0, 0, 1, 1},
      {"snail", Snail, kBeast | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 2, 0.78},
      {"ladybug", Ladybug,
       kAllLook | Bit(DiffKind::Count) | Bit(DiffKind::Rotate) | Bit(DiffKind::Added), 2, 6, 1,
       0.78},
      {"cloud", Cloud, Bit(DiffKind::Size) | Bit(DiffKind::Removed), 0, 0, 1, 0.47},
      {"sun", Sun, Bit(DiffKind::Colour) | Bit(DiffKind::Count), 8, 12, 1, 1},
      {"moon", Moon, Bit(DiffKind::Count) | Bit(DiffKind::Size), 0, 5, 1, 1},
      {"beehive", Beehive, kAllLook | Bit(DiffKind::Count), 3, 6, 1, 1.17},
      {"pumpkin", Pumpkin,
       Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Pattern) | Bit(DiffKind::Added),
       0, 0, 2, 0.86},
      {"haystack", Haystack, Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Mirror),
       0, 0, 1, 0.77},
      {"chicken", Chicken,
       Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Mirror) | Bit(DiffKind::Added),
       0, 0, 1, 1},
      {"cow", Cow,
       Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Mirror) | Bit(DiffKind::Count),
       1, 5, 1, 0.7},
      {"pig", Pig, Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Mirror), 0, 0, 1,
       0.7},
      {"fox", Fox, Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Mirror), 0, 0, 1,
       1},
      {"owl", Owl, kAllLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 2, 1.27},
      {"log", Log, Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Mirror), 0, 0, 1,
       0.42},
      {"campfire", Campfire, Bit(DiffKind::Size), 0, 0, 1, 1},
      {"tent", Tent, kAllLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Mirror), 0, 0, 3, 0.8},
      {"lantern", Lantern, kAllLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Added), 0, 0, 1, 1.4},
      {"backpack", Backpack, kAllLook | Bit(DiffKind::Rotate), 0, 0, 1, 1.3},
      {"snowman", Snowman, kAllLook | Bit(DiffKind::Count) | Bit(DiffKind::Pattern), 1, 4, 2, 1.5},
      {"present", Present,
       kAllLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Rotate) | Bit(DiffKind::Added), 0, 0, 2,
       1},
      {"sled", Sled, kBeast | Bit(DiffKind::Pattern), 0, 0, 2, 0.5},
      {"firefly", Firefly, Bit(DiffKind::Count) | Bit(DiffKind::Removed) | Bit(DiffKind::Added), 1,
       6, 1, 1},
      {"scarecrow", Scarecrow, kAllLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Rotate), 0, 0, 2,
       1.55},
  };
  return kinds;
}

}  // namespace StageGen
