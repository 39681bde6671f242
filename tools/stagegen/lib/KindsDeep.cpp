// Painters for the deep sea (seahorses, pufferfish, whales, wrecks' odds and ends) and for
// space (rovers, landers, stations and the like).
#include "KindUtil.h"

namespace StageGen {
namespace {
using namespace Kinds;

// Offsets are fractions of the item's size around the origin, with y growing downwards, so
// negative y is up. Parts are painted back to front: body, head, snout, spines, then the eye on
// top.
void Seahorse(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  // The body is one closed outline: down the back to the curled tail, round the curl to (0, 0.3h),
  // then up the belly to the neck. The last edge, from the neck back to the start, is hidden by
  // the head ellipse painted next.
  cairo_move_to(cr, -w * 0.05, -h * 0.1);
  cairo_curve_to(cr, -w * 0.45, h * 0.1, -w * 0.1, h * 0.5, w * 0.15, h * 0.42);
  cairo_curve_to(cr, w * 0.3, h * 0.36, w * 0.1, h * 0.22, 0, h * 0.3);
  cairo_curve_to(cr, w * 0.3, h * 0.1, w * 0.25, -h * 0.15, w * 0.1, -h * 0.2);
  cairo_close_path(cr);
  p.FillOutline(it.c1);
  p.Ellipse(w * 0.05, -h * 0.3, w * 0.26, h * 0.16);
  p.FillOutline(it.c1);
  p.RoundRect(w * 0.22, -h * 0.32, w * 0.26, h * 0.08, h * 0.03);
  p.FillOutline(it.c1);
  // Three spines down the back, each 0.12h below the last. The tips sit at -0.3h, -0.18h and
  // -0.06h, and point left because the animal faces right.
  for (int i = 0; i < 3; ++i) {
    p.Poly({{-w * 0.18, -h * (0.36 - i * 0.12)},
            {-w * 0.36, -h * (0.3 - i * 0.12)},
            {-w * 0.16, -h * (0.26 - i * 0.12)}});
    p.FillOutline(it.c2, 0.7);
  }
  // Variant 1 adds a pale belly patch; any other value leaves the body plain.
  if (it.variant == 1) {
    p.Ellipse(0, h * 0.05, w * 0.16, h * 0.12);
    p.Fill(Lighten(it.c1, 0.35));
  }
  Eye(p, w * 0.1, -h * 0.32, std::min(w, h) * 0.07);
}

// Everything but the tail's outer edge is sized from r, taken from the smaller side, so the body
// stays round in a box that isn't square.
void Pufferfish(Painter& p, const Item& it) {
  const double w = it.w, h = it.h, r = std::min(w, h) * 0.4;
  // The tail's point lies at 0.9r, inside the body circle painted later, so no gap shows at the
  // joint.
  p.Poly({{-r * 0.9, 0}, {-w * 0.5, -h * 0.25}, {-w * 0.5, h * 0.25}});
  p.FillOutline(it.c2);
  // Twelve spikes, 30 degrees apart. Their bases sit at 0.95r, under the body circle, and their
  // tips at 1.22r: in a 100 x 100 box r is 40 and the tips reach 48.8, just inside the half width
  // of 50.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    p.Poly({{std::cos(a - 0.15) * r * 0.95, std::sin(a - 0.15) * r * 0.95},
            {std::cos(a) * r * 1.22, std::sin(a) * r * 1.22},
            {std::cos(a + 0.15) * r * 0.95, std::sin(a + 0.15) * r * 0.95}});
    p.FillOutline(Darken(it.c1, 0.1), 0.6);
  }
  p.Circle(0, 0, r);
  p.FillOutline(it.c1);
  if (it.variant == 1) {
    // PatternInPath clips to the current path, so the circle is laid again here before the dots
    // are drawn.
    p.Circle(0, 0, r);
    p.PatternInPath(2, Darken(it.c1, 0.18), -r, -r, 2 * r, 2 * r, r * 0.32);
  }
  // The belly comes after the dots, so it covers those in the lower part of the body.
  p.Ellipse(0, r * 0.45, r * 0.7, r * 0.35);
  p.Fill(Lighten(it.c1, 0.4));
  Eye(p, r * 0.35, -r * 0.2, r * 0.18);
  p.Circle(r * 0.75, r * 0.12, r * 0.12);
  p.FillOutline(Hex(0xff8fa3), 0.6);
}

// The tail fin goes first: it reaches in to -0.36w while the body starts at -0.4w, so the body
// covers the joint.
void Whale(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  cairo_t* cr = p.Cr();
  p.Poly({{-w * 0.36, 0}, {-w * 0.5, -h * 0.34}, {-w * 0.42, -h * 0.02}, {-w * 0.5, h * 0.24}});
  p.FillOutline(it.c1);
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.4, 0);
  cairo_curve_to(cr, -w * 0.3, -h * 0.5, w * 0.45, -h * 0.5, w * 0.48, h * 0.05);
  cairo_curve_to(cr, w * 0.46, h * 0.42, -w * 0.2, h * 0.44, -w * 0.4, 0);
  cairo_close_path(cr);
  p.FillOutline(it.c1);
  cairo_new_path(cr);
  // The pale underside is a sliver between a sagging curve and the straight line back to its
  // start. It is filled without an outline, which would otherwise cut a hard line across the
  // flank.
  cairo_move_to(cr, -w * 0.2, h * 0.2);
  cairo_curve_to(cr, 0, h * 0.42, w * 0.4, h * 0.36, w * 0.46, h * 0.12);
  cairo_line_to(cr, -w * 0.2, h * 0.2);
  cairo_close_path(cr);
  p.Fill(Lighten(it.c1, 0.45));
  p.Ellipse(w * 0.02, h * 0.22, w * 0.12, h * 0.08);
  p.FillOutline(Darken(it.c1, 0.1), 0.7);
  if (it.variant == 1)
    for (int i = 0; i < 3; ++i) {
      // Three small circles step up and to the right, from (0.12w, -0.3h) to (0.22w, -0.4h).
      p.Circle(w * (0.12 + i * 0.05), -h * (0.3 + i * 0.05), h * 0.04);
      p.FillOutline(Hex(0xd0ebff), 0.6);
    }
  Eye(p, w * 0.3, -h * 0.06, std::min(w, h) * 0.07);
  Smile(p, w * 0.36, h * 0.02, w * 0.06, 2);
}

// The tower, periscope and tail fin are painted before the hull. The tower ends at -0.18h and the
// hull begins at -0.22h, so the overlap hides the tower's lower edge.
void Submarine(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  p.RoundRect(-w * 0.08, -h * 0.48, w * 0.26, h * 0.3, h * 0.06);
  p.FillOutline(it.c2);
  p.Line(w * 0.12, -h * 0.48, w * 0.12, -h * 0.62 + 4, p.OutlineOf(it.c2), 4);
  p.Poly({{-w * 0.42, 0}, {-w * 0.5, -h * 0.18}, {-w * 0.5, h * 0.18}});
  p.FillOutline(it.c2);
  p.RoundRect(-w * 0.44, -h * 0.22, w * 0.9, h * 0.5, h * 0.25);
  p.FillOutline(it.c1);
  // The variant sets the number of portholes: variant 0 gives two, variant 1 gives three.
  const int n = 2 + it.variant;
  for (int i = 0; i < n; ++i) {
    // Dividing by n rather than n - 1 keeps the first porthole at -0.19w and packs the others
    // closer as n grows: two stand at -0.19w and 0.06w, three at about -0.19w, -0.02w and 0.14w.
    const double x = -w * 0.25 + i * w * 0.5 / n + w * 0.06;
    p.Circle(x, h * 0.02, h * 0.1);
    p.FillOutline(Hex(0xd0ebff), 0.8);
  }
}

// Built from back to front: upper shell with its ribs, dark opening, optional pearl, lower shell.
// Changing the order would put the pearl in front of the lower shell.
void Clam(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.46, h * 0.1);
  cairo_curve_to(cr, -w * 0.4, -h * 0.5, w * 0.4, -h * 0.5, w * 0.46, h * 0.1);
  cairo_close_path(cr);
  p.FillOutline(it.c1);
  // Five ribs fan out from the hinge point at (0, 0.1h), their upper ends 0.16w apart.
  for (int i = -2; i <= 2; ++i)
    p.Line(0, h * 0.1, i * w * 0.16, -h * 0.28, p.OutlineOf(it.c1), 1.5);
  p.Ellipse(0, h * 0.18, w * 0.46, h * 0.14);
  p.FillOutline(Darken(it.c1, 0.2));
  if (it.variant == 1) {
    // The pearl spans 0 to 0.24h and the lower shell starts at 0.16h, so the shell hides the
    // pearl's lower third and it seems to lie inside.
    p.Circle(0, h * 0.12, h * 0.12);
    p.FillOutline(Hex(0xf8f0ff), 0.7);
    Shine(p, -h * 0.04, h * 0.08, h * 0.03, h * 0.03, 0.9);
  }
  p.Ellipse(0, h * 0.32, w * 0.48, h * 0.16);
  p.FillOutline(it.c1);
}

// Seen from above, so both eyes show, one each side of the centre line. The tail line starts at
// -0.2w, under the body, which is painted over it.
void Ray(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  p.Line(-w * 0.2, 0, -w * 0.5, h * 0.2, p.OutlineOf(it.c1), 4);
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.42, 0);
  // The outline runs from the nose to one wing tip, along the hollow rear edge to the other tip at
  // (-0.3w, 0.48h), and back to the nose.
  cairo_curve_to(cr, w * 0.2, -h * 0.3, 0, -h * 0.5, -w * 0.3, -h * 0.48);
  cairo_curve_to(cr, -w * 0.1, -h * 0.1, -w * 0.1, h * 0.1, -w * 0.3, h * 0.48);
  cairo_curve_to(cr, 0, h * 0.5, w * 0.2, h * 0.3, w * 0.42, 0);
  cairo_close_path(cr);
  p.FillOutline(it.c1);
  if (it.variant == 1) {
    for (int i = 0; i < 4; ++i) {
      // Spots zigzag along the body: even i goes above the centre line and odd i below, each one
      // 0.06w further back than the last.
      p.Circle(w * (0.05 - i * 0.06), h * (i % 2 ? 0.18 : -0.18), h * 0.05);
      p.Fill(Lighten(it.c1, 0.35));
    }
  }
  Eye(p, w * 0.22, -h * 0.08, std::min(w, h) * 0.07);
  Eye(p, w * 0.22, h * 0.08, std::min(w, h) * 0.07);
}

void Barrel(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.RoundRect(-w * 0.42, -h * 0.46, w * 0.84, h * 0.92, w * 0.25);
  p.FillOutline(it.c1);
  // The step of 2 visits only -1 and 1, giving one hoop above the middle and one below.
  // Subtracting half the hoop's height centres it on 0.26h, so the lower one spans 0.22h to 0.3h.
  for (int i = -1; i <= 1; i += 2) {
    p.Rect(-w * 0.42, i * h * 0.26 - h * 0.04, w * 0.84, h * 0.08);
    p.FillOutline(Hex(0x8a8f9a), 0.7);
  }
  // The stave lines are drawn after the hoops and so run across them.
  for (int i = -1; i <= 1; ++i)
    p.Line(i * w * 0.2, -h * 0.4, i * w * 0.2, h * 0.4, p.OutlineOf(it.c1), 1.5);
  if (it.variant == 1) {
    p.Star(0, 0, w * 0.16, w * 0.07, 5);
    p.FillOutline(it.c2, 0.7);
  }
}

// Cork, neck and body overlap downwards: the neck starts at -0.42h, above the cork's lower edge at
// -0.38h, and the body at -0.22h, above the neck's end at -0.17h. Each later part hides the edge
// of the one before.
void Bottle(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.RoundRect(-w * 0.16, -h * 0.5, w * 0.32, h * 0.12, 3);
  p.FillOutline(Hex(0xc08a5a));
  p.RoundRect(-w * 0.14, -h * 0.42, w * 0.28, h * 0.25, 3);
  p.FillOutline(it.c1);
  p.RoundRect(-w * 0.4, -h * 0.22, w * 0.8, h * 0.72, w * 0.22);
  p.FillOutline(it.c1);
  // Variant 1 adds a label with a single line of writing. The highlight comes after it and
  // overlaps the label's left edge.
  if (it.variant == 1) {
    p.RoundRect(-w * 0.2, -h * 0.02, w * 0.4, h * 0.3, 3);
    p.FillOutline(Hex(0xfff4d6), 0.7);
    p.Line(-w * 0.1, h * 0.08, w * 0.1, h * 0.08, Hex(0xc08a5a), 1.5);
  }
  Shine(p, -w * 0.2, h * 0.05, w * 0.06, h * 0.14, 0.5);
}

// The radius follows the width until the box gets low: with w = 100 and h = 70, 1.4h is 98, so r
// is 29.4 and the spines reach about 48.5 from the centre.
void Urchin(Painter& p, const Item& it) {
  const double w = it.w, h = it.h, r = std::min(w, h * 1.4) * 0.3;
  const int n = 16;
  for (int i = 0; i < n; ++i) {
    // Angles from pi to 2 pi point upwards because y grows downwards. Dividing by n - 1 puts a
    // spine on both ends of the half circle, 12 degrees apart for 16 spines.
    const double a = kPi + i * kPi / (n - 1);
    p.Line(0, h * 0.3, std::cos(a) * r * 1.65, h * 0.3 + std::sin(a) * r * 1.65, p.OutlineOf(it.c1),
           3);
  }
  // Without a new path, cairo_arc would first draw a line from any current point to the start of
  // the arc. Closing the path gives the half disc its flat underside, which covers the spines'
  // inner ends.
  cairo_new_path(p.Cr());
  cairo_arc(p.Cr(), 0, h * 0.3, r, kPi, 2 * kPi);
  cairo_close_path(p.Cr());
  p.FillOutline(it.c1);
  if (it.variant == 1) {
    p.Circle(0, h * 0.3 - r * 0.5, r * 0.2);
    p.Fill(it.c2);
  }
}

// Sized from the width alone; the item's height plays no part. Spokes come first, then the rim
// over them, then the hub over their inner ends.
void Wheel(Painter& p, const Item& it) {
  const double w = it.w, r = w * 0.32;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    p.Line(std::cos(a) * r * 0.3, std::sin(a) * r * 0.3, std::cos(a) * r * 1.45,
           std::sin(a) * r * 1.45, p.OutlineOf(it.c1), 9);
    p.Line(std::cos(a) * r * 0.3, std::sin(a) * r * 0.3, std::cos(a) * r * 1.42,
           std::sin(a) * r * 1.42, it.c1, 5);
  }
  // The rim uses the same trick with two strokes on one circle: 0.12w dark under 0.08w coloured
  // leaves a dark edge of 0.02w inside and outside.
  cairo_new_path(p.Cr());
  cairo_arc(p.Cr(), 0, 0, r, 0, 2 * kPi);
  p.Stroke(p.OutlineOf(it.c1), w * 0.12);
  cairo_new_path(p.Cr());
  cairo_arc(p.Cr(), 0, 0, r, 0, 2 * kPi);
  p.Stroke(it.c1, w * 0.08);
  p.Circle(0, 0, r * 0.3);
  p.FillOutline(it.variant == 1 ? it.c2 : it.c1);
}

// Space.

void Rover(Painter& p, const Item& it) {  // faces right
  // The mast goes first so that the body covers its foot; the wheels go last, in front of the
  // body.
  const double w = it.w, h = it.h;
  p.Line(w * 0.2, -h * 0.1, w * 0.28, -h * 0.45, p.OutlineOf(it.c2), 3);
  p.Circle(w * 0.28, -h * 0.45, h * 0.06);
  p.FillOutline(it.c2);
  p.RoundRect(-w * 0.42, -h * 0.2, w * 0.84, h * 0.36, h * 0.08);
  p.FillOutline(it.c1);
  p.RoundRect(-w * 0.3, -h * 0.36, w * 0.34, h * 0.18, h * 0.05);
  p.FillOutline(Hex(0x74c0fc));
  const int n = 2 + it.variant;
  for (int i = 0; i < n; ++i) {
    // Wheels are spread evenly from -0.34w to 0.34w, ends included: three stand at -0.34w, 0 and
    // 0.34w. The division is sound because n is at least 2 for a variant of 0 or more.
    const double x = -w * 0.34 + i * w * 0.68 / (n - 1);
    p.Circle(x, h * 0.3, h * 0.17);
    p.FillOutline(Hex(0x495057));
    p.Circle(x, h * 0.3, h * 0.06);
    p.Fill(Hex(0xadb5bd));
  }
}

void Lander(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // s is the side, -1 for left and 1 for right. The legs are drawn before the hull, which covers
  // their upper ends.
  for (int s = -1; s <= 1; s += 2) {
    p.Line(s * w * 0.2, h * 0.05, s * w * 0.42, h * 0.44, p.OutlineOf(it.c2), 5);
    // Rect takes a left edge, so half the foot's width is taken off to centre it on the leg: the
    // right foot spans 0.34w to 0.5w.
    p.Rect(s * w * 0.42 - w * 0.08, h * 0.42, w * 0.16, h * 0.06);
    p.FillOutline(it.c2);
  }
  p.Poly({{-w * 0.3, h * 0.15}, {w * 0.3, h * 0.15}, {w * 0.2, -h * 0.15}, {-w * 0.2, -h * 0.15}});
  p.FillOutline(it.c1);
  p.Ellipse(0, -h * 0.28, w * 0.2, h * 0.17);
  p.FillOutline(Lighten(it.c1, 0.2));
  p.Circle(0, -h * 0.28, h * 0.08);
  p.FillOutline(Hex(0x74c0fc), 0.8);
  if (it.variant == 1) {
    p.Rect(-w * 0.14, -h * 0.02, w * 0.28, h * 0.1);
    p.FillOutline(it.c2, 0.7);
  }
}

void Station(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  for (int s = -1; s <= 1; s += 2) {
    p.Line(s * w * 0.12, 0, s * w * 0.26, 0, p.OutlineOf(it.c2), 4);
    // The left edge can't be mirrored by its sign alone, since Rect measures from the left: the
    // right panel spans 0.26w to 0.5w, the left one -0.5w to -0.26w.
    p.Rect(s > 0 ? w * 0.26 : -w * 0.5, -h * 0.3, w * 0.24, h * 0.6);
    p.FillOutline(Hex(0x4dabf7));
    // The same rectangle again, this time as the clip for the checks; keep its numbers in step
    // with the fill above and the pattern's area below.
    p.Rect(s > 0 ? w * 0.26 : -w * 0.5, -h * 0.3, w * 0.24, h * 0.6);
    p.PatternInPath(3, Hex(0x1c7ed6), s > 0 ? w * 0.26 : -w * 0.5, -h * 0.3, w * 0.24, h * 0.6,
                    h * 0.15);
  }
  p.RoundRect(-w * 0.14, -h * 0.22, w * 0.28, h * 0.44, h * 0.1);
  p.FillOutline(it.c1);
  const int n = 1 + it.variant;
  for (int i = 0; i < n; ++i) {
    // One to three lights for variants 0 to 2. The max avoids dividing by zero for a single light,
    // which sits at -0.08h; two sit at -0.08h and 0.08h, and three add one at 0.
    p.Circle(0, -h * 0.08 + i * h * 0.16 / std::max(1, n - 1), h * 0.06);
    p.FillOutline(Hex(0xfff3bf), 0.7);
  }
}

void Flag(Painter& p, const Item& it) {  // flies right
  const double w = it.w, h = it.h;
  p.Line(-w * 0.4, -h * 0.46, -w * 0.4, h * 0.48, Hex(0x868e96), 4);
  p.Rect(-w * 0.38, -h * 0.44, w * 0.82, h * 0.42);
  p.FillOutline(it.c1);
  // Both branches only lay the emblem's path; the FillOutline after them paints whichever was
  // chosen.
  if (it.variant == 1)
    p.Star(w * 0.03, -h * 0.23, h * 0.14, h * 0.06, 5);
  else
    p.Circle(w * 0.03, -h * 0.23, h * 0.1);
  p.FillOutline(it.c2, 0.7);
  p.Ellipse(-w * 0.4, h * 0.48, w * 0.12, h * 0.03);
  p.Fill(Hex(0x868e96));
}

void Telescope(Painter& p, const Item& it) {  // points up right
  const double w = it.w, h = it.h;
  // Three legs spread from one point at (0, 0.05h). The tube is painted afterwards and hides where
  // they meet.
  for (int s = -1; s <= 1; ++s) {
    p.Line(0, h * 0.05, s * w * 0.3, h * 0.48, p.OutlineOf(it.c2), 4);
  }
  p.Save();
  p.Translate(0, 0);
  // The tube is laid out level and turned as a whole. With y downwards a negative angle turns
  // anticlockwise, which lifts the right-hand end. Restore must follow, or whatever is drawn next
  // would be tilted too.
  p.Rotate(-35);
  p.RoundRect(-w * 0.4, -h * 0.1, w * 0.8, h * 0.2, h * 0.05);
  p.FillOutline(it.c1);
  p.RoundRect(w * 0.3, -h * 0.13, w * 0.14, h * 0.26, h * 0.04);
  p.FillOutline(it.variant == 1 ? it.c2 : Darken(it.c1, 0.15));
  p.Restore();
}

void Dish(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.06, 0, w * 0.12, h * 0.42);
  p.FillOutline(it.c2);
  p.Rect(-w * 0.25, h * 0.4, w * 0.5, h * 0.1);
  p.FillOutline(it.c2);
  p.Save();
  p.Rotate(-25);
  cairo_new_path(p.Cr());
  // An arc from 0 to pi passes through positive y, so this is the lower half of a disc with its
  // flat side on top. The turn by -25 degrees then raises the right end of that side.
  cairo_arc(p.Cr(), 0, -h * 0.1, w * 0.42, 0, kPi);
  cairo_close_path(p.Cr());
  p.FillOutline(it.c1);
  p.Line(0, -h * 0.1, 0, h * 0.22, p.OutlineOf(it.c1), 3);
  p.Circle(0, h * 0.22, w * 0.05);
  p.FillOutline(it.variant == 1 ? Hex(0xff6b6b) : it.c2);
  p.Restore();
}

// The antenna starts at -0.38h, just below the head's top at -0.4h, so the head hides its foot.
void Robot(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Line(0, -h * 0.38, 0, -h * 0.48, p.OutlineOf(it.c2), 3);
  p.Circle(0, -h * 0.47, w * 0.05);
  p.FillOutline(it.c2);
  p.RoundRect(-w * 0.3, -h * 0.4, w * 0.6, h * 0.3, w * 0.08);
  p.FillOutline(it.c1);
  Eye(p, -w * 0.12, -h * 0.26, w * 0.06);
  Eye(p, w * 0.12, -h * 0.26, w * 0.06);
  Smile(p, 0, -h * 0.2, w * 0.08, 2);
  p.RoundRect(-w * 0.36, -h * 0.08, w * 0.72, h * 0.38, w * 0.08);
  p.FillOutline(it.c1);
  p.RoundRect(-w * 0.18, 0, w * 0.36, h * 0.18, 4);
  p.FillOutline(it.variant == 1 ? it.c2 : Lighten(it.c1, 0.3), 0.7);
  for (int s = -1; s <= 1; s += 2) {
    // Taking off half the width centres each foot on 0.2w from the middle, so the right one spans
    // 0.1w to 0.3w. The feet start at 0.3h, exactly where the body ends.
    p.RoundRect(s * w * 0.2 - w * 0.1, h * 0.3, w * 0.2, h * 0.18, 4);
    p.FillOutline(Darken(it.c1, 0.15));
  }
}

// Two spiral arms, the second half a turn from the first, with a pale core over the point where
// both begin.
void Galaxy(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  for (int arm = 0; arm < 2; ++arm) {
    cairo_new_path(p.Cr());
    for (int k = 0; k <= 24; ++k) {
      // t runs from 0 to 1 in 24 steps and drives both angle and distance, so the arm winds
      // outwards through 3.2 radians, a little over half a turn. Width and height scale x and y
      // separately, which flattens the spiral in a wide box.
      const double t = k / 24.0, a = arm * kPi + t * 3.2;
      const double x = std::cos(a) * w * 0.46 * t, y = std::sin(a) * h * 0.46 * t;
      if (k == 0)
        cairo_move_to(p.Cr(), x, y);
      else
        cairo_line_to(p.Cr(), x, y);
    }
    p.StrokeRound(it.c1, std::min(w, h) * 0.1);
  }
  p.Circle(0, 0, std::min(w, h) * 0.14);
  p.Fill(Lighten(it.c1, 0.5));
  if (it.variant == 1) {
    p.Circle(w * 0.3, -h * 0.3, std::min(w, h) * 0.05);
    p.Fill(it.c2);
  }
}

void Dome(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.48, h * 0.3, w * 0.96, h * 0.18);
  p.FillOutline(it.c2);
  cairo_new_path(p.Cr());
  // The radius depends on the width only, while the centre sits at 0.3h, the top of the base, so
  // the half disc rests on it.
  cairo_arc(p.Cr(), 0, h * 0.3, w * 0.44, kPi, 2 * kPi);
  cairo_close_path(p.Cr());
  p.FillOutline(Mix(it.c1, kWhite, 0.55));
  // A count below 1 is drawn as 1.
  const int n = std::max(1, it.count);
  for (int i = 0; i < n; ++i) {
    // Spread from -0.26w to 0.26w, ends included: four stand at about -0.26w, -0.09w, 0.09w and
    // 0.26w. A single one stands at -0.26w, the max keeping the divisor from being zero.
    const double x = -w * 0.26 + i * w * 0.52 / std::max(1, n - 1);
    // Centre 0.18h plus radius 0.12h gives 0.3h, so each ellipse stands on the base's top edge.
    p.Ellipse(x, h * 0.18, w * 0.06, h * 0.12);
    p.FillOutline(Hex(0x51cf66), 0.7);
  }
  Shine(p, -w * 0.2, -h * 0.05, w * 0.06, h * 0.12, 0.55);
}

void Helmet(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The collar is painted first and the round shell over it, so only the collar's lower part stays
  // in view.
  p.RoundRect(-w * 0.36, h * 0.2, w * 0.72, h * 0.26, 6);
  p.FillOutline(it.c2);
  p.Circle(0, -h * 0.02, w * 0.42);
  p.FillOutline(Hex(0xf1f3f5));
  p.Ellipse(0, -h * 0.02, w * 0.3, h * 0.24);
  p.FillOutline(it.c1);
  Shine(p, -w * 0.12, -h * 0.12, w * 0.07, h * 0.05, 0.7);
  if (it.variant == 1) {
    p.Circle(w * 0.36, -h * 0.02, w * 0.07);
    p.FillOutline(Hex(0xff6b6b), 0.6);
  }
}

void Probe(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Line(-w * 0.45, 0, w * 0.45, 0, p.OutlineOf(it.c2), 3);
  p.Line(0, -h * 0.45, 0, h * 0.45, p.OutlineOf(it.c2), 3);
  p.Circle(0, 0, std::min(w, h) * 0.26);
  p.FillOutline(it.c1);
  // At least two knobs are drawn, even for a smaller count.
  const int n = std::max(2, it.count);
  for (int i = 0; i < n; ++i) {
    // Dividing by n, not n - 1, stops the last knob from landing on the first. The first is at the
    // right end of the level strut; with four, each strut end gets one, while other counts leave
    // some knobs off the struts.
    const double a = i * 2 * kPi / n;
    p.Circle(std::cos(a) * w * 0.45, std::sin(a) * h * 0.45, std::min(w, h) * 0.06);
    p.FillOutline(it.c2, 0.7);
  }
  p.Circle(0, 0, std::min(w, h) * 0.1);
  p.FillOutline(Hex(0x74c0fc), 0.7);
}

// The differences that every kind in the table below allows; each entry adds its own to these.
constexpr uint32_t kDeepLook = Bit(DiffKind::Colour) | Bit(DiffKind::Size) | Bit(DiffKind::Removed);

}  // namespace

// The flags must match what the painters can show. Pattern is set for exactly those kinds whose
// painter reads variant, and Count only for dome and probe, whose painters read count instead. The
// list is built once, on the first call, and later calls return the same object.
const std::vector<KindInfo>& DeepKinds() {
  static const std::vector<KindInfo> kinds = {
      {"seahorse", Seahorse, kDeepLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2,
       1.6},
      {"pufferfish", Pufferfish, kDeepLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 2,
       0.9},
      {"whale", Whale, kDeepLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2, 0.55},
      {"submarine", Submarine, kDeepLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2,
       0.6},
      {"clam", Clam, kDeepLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 2, 0.75},
      {"ray", Ray,
       kDeepLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Rotate) | Bit(DiffKind::Pattern), 0, 0, 2,
       0.8},
      {"barrel", Barrel, kDeepLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Pattern), 0, 0, 2, 1.2},
      {"bottle", Bottle, kDeepLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Pattern), 0, 0, 2, 1.6},
      {"urchin", Urchin, kDeepLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 2, 0.7},
      {"wheel", Wheel, kDeepLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Pattern), 0, 0, 2, 1},
      {"rover", Rover, kDeepLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2, 0.7},
      {"lander", Lander, kDeepLook | Bit(DiffKind::Pattern), 0, 0, 2, 1},
      {"station", Station, kDeepLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Pattern), 0, 0, 3,
       0.5},
      {"flag", Flag, kDeepLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2, 1.3},
      {"telescope", Telescope, kDeepLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2,
       1},
      {"dish", Dish, kDeepLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2, 1.1},
      {"robot", Robot, kDeepLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 2, 1.3},
      {"galaxy", Galaxy, kDeepLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2, 0.8},
      {"dome", Dome, kDeepLook | Bit(DiffKind::Count), 1, 4, 1, 0.6},
      {"helmet", Helmet, kDeepLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 2, 1},
      {"probe", Probe, kDeepLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Count), 2, 5, 1, 1},
  };
  return kinds;
}

}  // namespace StageGen
