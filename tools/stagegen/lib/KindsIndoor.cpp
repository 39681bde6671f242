// Painters for rooms: furniture, kitchenware, toys and classroom things.
#include "KindUtil.h"

namespace StageGen {
namespace {
using namespace Kinds;

// Works from the back forward: frame, pane in c3, white blob, bars, curtains, and last the rail,
// which covers the curtains' top edge. The blob's outline comes from the item's seed, so the same
// item gets the same blob each time.
void RoomWindow(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.4, -h * 0.45, w * 0.8, h * 0.85);
  p.FillOutline(kWhite);
  p.Rect(-w * 0.35, -h * 0.4, w * 0.7, h * 0.75);
  p.Fill(it.c3);
  RoundBlob(p, -w * 0.1, -h * 0.15, w * 0.14, h * 0.06, it.seed, 7, 0.1);
  p.Fill(kWhite, 0.9);
  p.Line(0, -h * 0.4, 0, h * 0.35, kWhite, 5);
  p.Line(-w * 0.35, -h * 0.05, w * 0.35, -h * 0.05, kWhite, 5);
  // With s at -1 and then 1, one set of points serves both curtains, mirrored by the sign on x. At
  // w 100 each curtain is 28 wide at the top and 18 at the bottom.
  for (int s = -1; s <= 1; s += 2) {
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), s * w * 0.5, -h * 0.5);
    cairo_line_to(p.Cr(), s * w * 0.22, -h * 0.5);
    cairo_curve_to(p.Cr(), s * w * 0.3, -h * 0.1, s * w * 0.4, h * 0.2, s * w * 0.32, h * 0.5);
    cairo_line_to(p.Cr(), s * w * 0.5, h * 0.5);
    cairo_close_path(p.Cr());
    p.FillOutline(it.c1);
  }
  p.Rect(-w * 0.5, -h * 0.5, w, h * 0.06);
  p.FillOutline(it.c2);
}

// Variant 0: a wall shelf, the plank on top of the box and its brackets below; variant 1: a
// plank or counter top filling the box.
void Shelf(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  if (it.variant == 1) {
    p.Rect(-w * 0.5, -h * 0.5, w, h);
    p.FillOutline(it.c1);
    return;
  }
  // The plank is 35 percent of the height but at most 16 thick: h 30 gives 10.5, h 100 gives 16.
  const double plank = std::min(16.0, h * 0.35);
  // Brackets hang from the plank's underside. The plank is painted after them and so lies over the
  // outline along their top edges.
  for (double bx : {-w * 0.4, w * 0.4}) {
    p.Poly({{bx - 8, -h * 0.5 + plank}, {bx + 8, -h * 0.5 + plank}, {bx + 8, h * 0.45}});
    p.FillOutline(Darken(it.c1, 0.1));
  }
  p.Rect(-w * 0.5, -h * 0.5, w, plank);
  p.FillOutline(it.c1);
}

void Cabinet(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.5, -h * 0.5, w, h);
  p.FillOutline(it.c1);
  // A count of zero still gives one door, which also keeps the division below from dividing by
  // zero.
  const int n = std::max(1, it.count);
  // The doors share 92 percent of the width, leaving 4 percent free at each side. With w 200 and
  // two doors, dw is 92 and the doors start at -92 and 0; the inset of 3 on each side leaves a gap
  // of 6 between them.
  const double dw = w * 0.92 / n;
  for (int i = 0; i < n; ++i) {
    const double dx = -w * 0.46 + i * dw;
    p.RoundRect(dx + 3, -h * 0.42, dw - 6, h * 0.84, 4);
    p.FillOutline(Lighten(it.c1, 0.08), 0.8);
    // Even doors carry the knob near their right edge and odd ones near their left, so the two
    // knobs of a pair sit next to each other.
    p.Circle(dx + (i % 2 ? 12 : dw - 12), 0, 4);
    p.FillOutline(it.c2, 0.6);
  }
}

// The body is c1 mixed with white and the inner shape is c1 itself, so both follow one colour.
// Variant 1 adds a white label, variant 2 a heart, and other values leave the front plain. The
// shine comes last because it reaches over the label's corner.
void Jar(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.RoundRect(-w * 0.4, -h * 0.3, w * 0.8, h * 0.8, w * 0.18);
  p.FillOutline(Mix(it.c1, kWhite, 0.25));
  p.RoundRect(-w * 0.32, -h * 0.1, w * 0.64, h * 0.55, w * 0.12);
  p.Fill(it.c1);
  p.RoundRect(-w * 0.44, -h * 0.48, w * 0.88, h * 0.2, 4);
  p.FillOutline(it.c2);
  if (it.variant == 1) {
    p.RoundRect(-w * 0.28, h * 0.02, w * 0.56, h * 0.25, 3);
    p.FillOutline(kWhite, 0.7);
  } else if (it.variant == 2) {
    p.Heart(0, h * 0.14, w * 0.3);
    p.FillOutline(kWhite, 0.7);
  }
  Shine(p, -w * 0.22, -h * 0.05, w * 0.05, h * 0.12, 0.5);
}

void Pot(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // Both handles go down before the body, which starts at -0.4w and so covers their inner ends:
  // the left one runs from -0.5w to -0.36w.
  p.RoundRect(-w * 0.5, -h * 0.12, w * 0.14, h * 0.1, 3);
  p.FillOutline(Darken(it.c1, 0.2));
  p.RoundRect(w * 0.36, -h * 0.12, w * 0.14, h * 0.1, 3);
  p.FillOutline(Darken(it.c1, 0.2));
  p.RoundRect(-w * 0.4, -h * 0.25, w * 0.8, h * 0.72, w * 0.12);
  p.FillOutline(it.c1);
  p.Ellipse(0, -h * 0.28, w * 0.43, h * 0.08);
  p.FillOutline(Darken(it.c1, 0.12));
  p.RoundRect(-w * 0.08, -h * 0.48, w * 0.16, h * 0.12, 4);
  p.FillOutline(it.c2);
  if (it.variant == 1) {
    // Uses the same numbers as the body painted above. Change both together, or the pattern will
    // sit in a different shape from the pot.
    p.RoundRect(-w * 0.4, -h * 0.25, w * 0.8, h * 0.72, w * 0.12);
    p.PatternInPath(2, Lighten(it.c1, 0.35), -w / 2, -h * 0.2, w, h * 0.7, w * 0.14);
  }
}

void Pan(Painter& p, const Item& it) {  // handle to the right
  const double w = it.w, h = it.h;
  // The handle starts at 0.1w, while the pan painted after it reaches 0.14w, so no gap shows
  // between them. The darker ellipse has the same centre at about three quarters of the size,
  // which leaves a rim all round.
  p.RoundRect(w * 0.1, -h * 0.1, w * 0.4, h * 0.2, h * 0.1);
  p.FillOutline(it.c2);
  p.Ellipse(-w * 0.18, 0, w * 0.32, h * 0.45);
  p.FillOutline(it.c1);
  p.Ellipse(-w * 0.18, 0, w * 0.24, h * 0.34);
  p.Fill(Darken(it.c1, 0.2));
}

void Teapot(Painter& p, const Item& it) {  // spout to the right
  const double w = it.w, h = it.h;
  // Spout and handle come before the body, so that the body's ellipse covers the places where they
  // join it.
  p.Poly({{w * 0.2, h * 0.05}, {w * 0.5, -h * 0.3}, {w * 0.45, -h * 0.36}, {w * 0.18, -h * 0.12}});
  p.FillOutline(it.c1);
  cairo_new_path(p.Cr());
  // Going from 90 to 270 degrees draws the half circle that bulges to the left, away from the
  // spout.
  cairo_arc(p.Cr(), -w * 0.34, h * 0.05, w * 0.14, kPi * 0.5, kPi * 1.5);
  p.Stroke(p.OutlineOf(it.c1), w * 0.07);
  p.Ellipse(0, h * 0.12, w * 0.36, h * 0.35);
  p.FillOutline(it.c1);
  p.Ellipse(0, -h * 0.2, w * 0.2, h * 0.06);
  p.FillOutline(Darken(it.c1, 0.1));
  p.Circle(0, -h * 0.3, w * 0.06);
  p.FillOutline(it.c2);
  // Lays the body's ellipse again after the lid and knob are done, this time for the pattern. Its
  // numbers must stay the same as in the fill above.
  p.Ellipse(0, h * 0.12, w * 0.36, h * 0.35);
  p.PatternInPath(it.variant == 1 ? 2 : 0, it.c2, -w * 0.4, -h * 0.2, w * 0.8, h * 0.7, w * 0.14);
  Shine(p, -w * 0.15, 0, w * 0.06, h * 0.1);
}

void Cup(Painter& p, const Item& it) {  // handle to the right
  const double w = it.w, h = it.h;
  // The handle is one arc stroked twice: first 0.12w wide in the outline colour, then 0.06w wide
  // in c1. At w 100 that is 12 and 6, which leaves a border of 3 on each side of the coloured
  // part.
  cairo_new_path(p.Cr());
  cairo_arc(p.Cr(), w * 0.28, 0, h * 0.2, -kPi * 0.5, kPi * 0.5);
  p.Stroke(p.OutlineOf(it.c1), w * 0.12);
  cairo_new_path(p.Cr());
  cairo_arc(p.Cr(), w * 0.28, 0, h * 0.2, -kPi * 0.5, kPi * 0.5);
  p.Stroke(it.c1, w * 0.06);
  // The body narrows from 0.72w at the rim to 0.56w at the foot. Variant 1 lays the same four
  // points again for its pattern, so the two lists must stay equal.
  p.Poly(
      {{-w * 0.42, -h * 0.35}, {w * 0.3, -h * 0.35}, {w * 0.22, h * 0.45}, {-w * 0.34, h * 0.45}});
  p.FillOutline(it.c1);
  if (it.variant == 1) {
    p.Poly({{-w * 0.42, -h * 0.35},
            {w * 0.3, -h * 0.35},
            {w * 0.22, h * 0.45},
            {-w * 0.34, h * 0.45}});
    p.PatternInPath(1, it.c2, -w / 2, -h * 0.35, w, h * 0.8, h * 0.12);
  } else {
    // The body is off centre to leave room for the handle. At -0.06w the heart sits in the middle
    // of both rim and foot.
    p.Heart(-w * 0.06, h * 0.05, w * 0.25);
    p.Fill(it.c2);
  }
}

void PlateStack(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int n = std::max(1, it.count);
  // The extra half plate leaves free space above the stack. With h 100 and two plates, ph is 40,
  // the plates' tops are at 10 and -30, and 20 stay free up to the box top at -50. A higher count
  // makes every plate thinner.
  const double ph = h / (n + 0.5);
  for (int i = 0; i < n; ++i) {
    const double y = h * 0.5 - (i + 1) * ph;
    p.RoundRect(-w * 0.48, y, w * 0.96, ph * 0.9, ph * 0.45);
    p.FillOutline(i % 2 ? it.c1 : Lighten(it.c1, 0.15), 0.8);
    p.Line(-w * 0.3, y + ph * 0.45, w * 0.3, y + ph * 0.45, it.c2, 1.5);
  }
}

void FruitBowl(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int n = std::max(1, it.count);
  const Rgb fruit[] = {Hex(0xe8463c), Hex(0xffa41b), Hex(0x9bd14a), Hex(0xffd93b)};
  for (int i = 0; i < n; ++i) {
    // Centres the row on 0: with four fruits the factors are -1.5, -0.5, 0.5 and 1.5. Fruits are
    // 0.26w wide but only 0.18w apart, so neighbours overlap, and odd ones sit 0.14h higher.
    const double fx = (i - (n - 1) / 2.0) * w * 0.18;
    const double fy = -h * 0.08 - ((i % 2) ? h * 0.14 : 0);
    p.Circle(fx, fy, w * 0.13);
    // The seed only picks the first colour; after that the four colours follow in order and
    // repeat.
    p.FillOutline(fruit[(i + it.seed) % 4], 0.8);
    Shine(p, fx - w * 0.04, fy - w * 0.04, w * 0.03, w * 0.02, 0.6);
  }
  // The bowl is painted over the fruit to make it look as if it lies inside. At w 100 and h 62 a
  // lower fruit reaches down to about 8, which is below the rim at 0.
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), -w * 0.48, 0);
  cairo_line_to(p.Cr(), w * 0.48, 0);
  cairo_curve_to(p.Cr(), w * 0.45, h * 0.4, w * 0.2, h * 0.45, 0, h * 0.45);
  cairo_curve_to(p.Cr(), -w * 0.2, h * 0.45, -w * 0.45, h * 0.4, -w * 0.48, 0);
  cairo_close_path(p.Cr());
  p.FillOutline(it.c1);
  p.Line(-w * 0.3, h * 0.15, w * 0.3, h * 0.15, it.c2, 3);
}

void Clock(Painter& p, const Item& it) {
  // Only w is read, so the clock stays round whatever the height.
  const double w = it.w;
  p.Circle(0, 0, w * 0.48);
  p.FillOutline(it.c1);
  p.Circle(0, 0, w * 0.38);
  p.FillOutline(kWhite, 0.8);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    // The marks at 12, 3, 6 and 9 o'clock are those with i divisible by 3, and they get twice the
    // radius of the others.
    p.Circle(std::cos(a) * w * 0.31, std::sin(a) * w * 0.31, i % 3 == 0 ? w * 0.03 : w * 0.015);
    p.Fill(kDark);
  }
  // Variants 0, 1 and 2 set the hour hand to 2, 6 and 10 o'clock. The quarter turn is taken off
  // because angle 0 points right instead of up: variant 0 gives 60 - 90 = -30 degrees, which is up
  // and to the right. The other hand stays at 12, which suits a full hour.
  const double hour = (it.variant * 4 + 2) * kPi / 6 - kPi / 2;
  p.Line(0, 0, std::cos(hour) * w * 0.18, std::sin(hour) * w * 0.18, kDark, 3);
  p.Line(0, 0, 0, -w * 0.28, kDark, 2);
  p.Circle(0, 0, w * 0.04);
  p.Fill(it.c2);
}

void Plant(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int n = std::max(2, it.count);
  for (int i = 0; i < n; ++i) {
    // Spreads the leaves evenly about -90 degrees, which is straight up. With three leaves the
    // step is 40 and the angles are -130, -90 and -50. More leaves make the step smaller, and the
    // whole fan stays under 120 degrees.
    const double a = -90 + (i - (n - 1) / 2.0) * (120.0 / n);
    Leaf(p, 0, h * 0.05, h * 0.47, w * 0.12, a, i % 2 ? it.c1 : Darken(it.c1, 0.1));
  }
  // All leaves start from the one point at 0.05h, so the pot and its rim must come after them to
  // cover it.
  p.Poly({{-w * 0.3, h * 0.05}, {w * 0.3, h * 0.05}, {w * 0.22, h * 0.5}, {-w * 0.22, h * 0.5}});
  p.FillOutline(it.c2);
  p.Rect(-w * 0.34, h * 0.02, w * 0.68, h * 0.1);
  p.FillOutline(Darken(it.c2, 0.1));
}

void Toaster(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The slices reach down to -0.2h and the body starts at -0.3h, so painting the body later makes
  // them look stuck into it. Their colour is fixed; only the body follows c1.
  p.RoundRect(-w * 0.3, -h * 0.5, w * 0.22, h * 0.3, 4);
  p.FillOutline(Hex(0xd9a35a));
  p.RoundRect(w * 0.06, -h * 0.5, w * 0.22, h * 0.3, 4);
  p.FillOutline(Hex(0xd9a35a));
  p.RoundRect(-w * 0.46, -h * 0.3, w * 0.92, h * 0.78, w * 0.16);
  p.FillOutline(it.c1);
  p.RoundRect(w * 0.36, -h * 0.1, w * 0.12, h * 0.08, 2);
  p.FillOutline(kDark, 0.6);
  Shine(p, -w * 0.26, -h * 0.05, w * 0.06, h * 0.15);
}

void Sofa(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.47, w * 0.5, h * 0.04);
  // Back, seat and arms are painted in this order, each over part of the one before.
  p.RoundRect(-w * 0.42, -h * 0.45, w * 0.84, h * 0.6, h * 0.12);
  p.FillOutline(it.c1);
  p.RoundRect(-w * 0.4, h * 0.0, w * 0.8, h * 0.3, h * 0.08);
  p.FillOutline(Lighten(it.c1, 0.08));
  p.Line(0, h * 0.02, 0, h * 0.28, p.OutlineOf(it.c1), 2);
  for (int s = -1; s <= 1; s += 2) {
    // RoundRect takes the left edge, so the sign of s alone cannot mirror the arm. The left arm
    // starts at -0.5w and the right one at 0.36w, which puts their outer edges at -0.5w and 0.5w.
    p.RoundRect(s > 0 ? w * 0.36 : -w * 0.5, -h * 0.15, w * 0.14, h * 0.55, h * 0.08);
    p.FillOutline(Darken(it.c1, 0.06));
  }
  p.Rect(-w * 0.4, h * 0.4, w * 0.05, h * 0.1);
  p.FillOutline(Hex(0x6a4a2a));
  p.Rect(w * 0.35, h * 0.4, w * 0.05, h * 0.1);
  p.FillOutline(Hex(0x6a4a2a));
  if (it.variant == 1) {
    // The patterned shape is shorter than the back: it ends at 0, where the seat begins, and not
    // at the back's lower edge of 0.15h. Since it is painted after the seat, the full height would
    // run over it.
    p.RoundRect(-w * 0.42, -h * 0.45, w * 0.84, h * 0.45, h * 0.12);
    p.PatternInPath(1, Darken(it.c1, 0.1), -w / 2, -h / 2, w, h * 0.5, w * 0.04);
  }
}

void Cushion(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), -w * 0.45, -h * 0.45);
  // The four curves join at corners 0.45 from the centre and have their control points at 0.35, so
  // each side bows inwards to 0.375 at its middle.
  cairo_curve_to(p.Cr(), -w * 0.1, -h * 0.35, w * 0.1, -h * 0.35, w * 0.45, -h * 0.45);
  cairo_curve_to(p.Cr(), w * 0.35, -h * 0.1, w * 0.35, h * 0.1, w * 0.45, h * 0.45);
  cairo_curve_to(p.Cr(), w * 0.1, h * 0.35, -w * 0.1, h * 0.35, -w * 0.45, h * 0.45);
  cairo_curve_to(p.Cr(), -w * 0.35, h * 0.1, -w * 0.35, -h * 0.1, -w * 0.45, -h * 0.45);
  cairo_close_path(p.Cr());
  p.FillOutline(it.c1);
  p.Rect(-w * 0.4, -h * 0.4, w * 0.8, h * 0.8);
  p.PatternInPath(it.variant, it.c2, -w * 0.4, -h * 0.4, w * 0.8, h * 0.8, w * 0.16);
}

void FloorLamp(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The pole's top at -0.25h lies above the shade's lower edge at -0.22h, so the shade painted
  // later meets it without a gap.
  p.Line(0, -h * 0.25, 0, h * 0.45, Hex(0x4a4a5a), 4);
  p.Ellipse(0, h * 0.46, w * 0.3, h * 0.03);
  p.FillOutline(Hex(0x4a4a5a));
  p.Poly(
      {{-w * 0.25, -h * 0.5}, {w * 0.25, -h * 0.5}, {w * 0.45, -h * 0.22}, {-w * 0.45, -h * 0.22}});
  p.FillOutline(it.c1);
  // Repeats the shade's four corners for the pattern; both lists must change together.
  p.Poly(
      {{-w * 0.25, -h * 0.5}, {w * 0.25, -h * 0.5}, {w * 0.45, -h * 0.22}, {-w * 0.45, -h * 0.22}});
  p.PatternInPath(it.variant, Lighten(it.c1, 0.3), -w / 2, -h / 2, w, h * 0.3, w * 0.12);
}

void Frame(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.46, -h * 0.46, w * 0.92, h * 0.92);
  p.FillOutline(it.c1);
  p.Rect(-w * 0.36, -h * 0.36, w * 0.72, h * 0.72);
  p.FillOutline(it.c3, 0.6);
  // The clip keeps the picture inside the frame's opening. Variant 0 needs it, because its
  // mountains run out to 0.4w and the opening ends at 0.36w. cairo_restore at the end removes the
  // clip; without it, whatever is drawn next would be cut off too.
  cairo_save(p.Cr());
  p.Rect(-w * 0.36, -h * 0.36, w * 0.72, h * 0.72);
  cairo_clip(p.Cr());
  if (it.variant == 0) {  // mountains
    p.Poly({{-w * 0.4, h * 0.36},
            {-w * 0.1, -h * 0.1},
            {w * 0.1, h * 0.1},
            {w * 0.2, -h * 0.02},
            {w * 0.4, h * 0.36}});
    p.FillOutline(it.c2, 0.6);
    p.Circle(w * 0.2, -h * 0.2, w * 0.07);
    p.Fill(Hex(0xffd93b));
  } else if (it.variant == 1) {  // flower
    for (int i = 0; i < 5; ++i) {
      // Save and Restore go round every petal so that each angle counts from zero. Without them
      // the turns would add up, and the third petal would stand at 216 degrees instead of 144.
      p.Save();
      p.Rotate(i * 72);
      p.Ellipse(w * 0.12, 0, w * 0.1, w * 0.06);
      p.FillOutline(it.c2, 0.6);
      p.Restore();
    }
    p.Circle(0, 0, w * 0.06);
    p.Fill(Hex(0xffd93b));
  } else {  // heart
    p.Heart(0, h * 0.02, w * 0.4);
    p.FillOutline(it.c2, 0.6);
  }
  cairo_restore(p.Cr());
}

void Rug(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Ellipse(0, 0, w * 0.48, h * 0.45);
  p.FillOutline(it.c1);
  p.Ellipse(0, 0, w * 0.38, h * 0.33);
  p.Stroke(it.c2, 4);
  // The pattern gets its own smaller ellipse, which lies inside the ring stroked just before.
  p.Ellipse(0, 0, w * 0.3, h * 0.25);
  p.PatternInPath(it.variant, it.c2, -w * 0.3, -h * 0.25, w * 0.6, h * 0.5, w * 0.08);
}

void Books(Painter& p, const Item& it) {  // upright books on a shelf
  const double w = it.w, h = it.h;
  const int n = std::max(1, it.count);
  const Rgb cols[] = {it.c1, it.c2, it.c3, Hex(0x7ec8e3), Hex(0xf6a5c0), Hex(0xa0d468)};
  const double bw = w / n;
  for (int i = 0; i < n; ++i) {
    // The remainder runs over 0 to 3, so a book is 0.75, 0.83, 0.92 or 1 times the full height.
    // Neighbours always differ: i + seed of 0, 1, 2 and 3 give remainders 0, 3, 2 and 1.
    const double bh = h * (0.75 + 0.25 * (((i + it.seed) * 7) % 4) / 3.0);
    const double bx = -w * 0.5 + i * bw;
    // Books stand on the bottom edge of the box, so only their tops go up and down. The 1 left
    // free on each side separates neighbours.
    p.RoundRect(bx + 1, h * 0.5 - bh, bw - 2, bh, 2);
    p.FillOutline(cols[(i + it.seed) % 6], 0.8);
    p.Line(bx + 3, h * 0.5 - bh * 0.75, bx + bw - 3, h * 0.5 - bh * 0.75, kWhite, 1.5);
  }
}

void BookStack(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int n = std::max(1, it.count);
  const Rgb cols[] = {it.c1, it.c2, it.c3};
  const double bh = h / n;
  for (int i = 0; i < n; ++i) {
    const double y = h * 0.5 - (i + 1) * bh;
    // Shifts the books sideways in a fixed cycle of three: -0.05w for i 0, +0.05w for i 1 and 0
    // for i 2.
    const double off = ((i * 5) % 3 - 1) * w * 0.05;
    p.RoundRect(-w * 0.45 + off, y, w * 0.9, bh - 1, 2);
    p.FillOutline(cols[i % 3], 0.8);
    // The book is bh - 1 high, so this patch keeps 2 clear above and below. It needs books more
    // than 5 high to have any height of its own.
    p.Rect(w * 0.3 + off, y + 2, w * 0.12, bh - 5);
    p.Fill(kWhite);
  }
}

void Teddy(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // Feet and ears come first, and the body and head painted later cover their inner parts.
  for (int s = -1; s <= 1; s += 2) {
    p.Circle(s * w * 0.26, h * 0.36, w * 0.14);
    p.FillOutline(it.c1);
    p.Circle(s * w * 0.3, -h * 0.4, w * 0.1);
    p.FillOutline(it.c1);
  }
  p.Ellipse(0, h * 0.15, w * 0.3, h * 0.3);
  p.FillOutline(it.c1);
  p.Ellipse(0, h * 0.18, w * 0.16, h * 0.18);
  p.Fill(Lighten(it.c1, 0.3));
  p.Circle(0, -h * 0.22, w * 0.26);
  p.FillOutline(it.c1);
  p.Ellipse(0, -h * 0.14, w * 0.1, h * 0.07);
  p.Fill(Lighten(it.c1, 0.3));
  Eye(p, -w * 0.1, -h * 0.26, w * 0.035);
  Eye(p, w * 0.1, -h * 0.26, w * 0.035);
  p.Circle(0, -h * 0.16, w * 0.035);
  p.Fill(kDark);
  // The point at 0, 0.03h is visited twice, which pinches the shape into two triangles that meet
  // like a bow tie.
  p.Poly({{-w * 0.16, -h * 0.02},
          {0, h * 0.03},
          {w * 0.16, -h * 0.02},
          {w * 0.16, h * 0.06},
          {0, h * 0.03},
          {-w * 0.16, h * 0.06}});
  p.FillOutline(it.c2, 0.7);
}

void Ball(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.44, w * 0.4, h * 0.06);
  // The shorter side sets the radius, so the ball stays round and inside a box that is not square.
  const double r = std::min(w, h) * 0.44;
  p.Circle(0, -h * 0.02, r);
  p.FillOutline(it.c1);
  p.Circle(0, -h * 0.02, r);
  p.PatternInPath(it.variant == 0 ? 1 : 2, it.c2, -r, -r, 2 * r, 2 * r, r * 0.4);
  // The pattern is painted over the first outline, so the outline is stroked once more on top.
  p.Circle(0, -h * 0.02, r);
  p.Stroke(p.OutlineOf(it.c1), p.LineWidth());
  Shine(p, -r * 0.35, -r * 0.4, r * 0.2, r * 0.14, 0.6);
}

void Vase(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int n = std::max(1, it.count);
  for (int i = 0; i < n; ++i) {
    // Angles are in radians, with 0 meaning straight up, and stems are 0.35 or about 20 degrees
    // apart. Three flowers get -0.35, 0 and 0.35. In the next line the sine therefore gives the
    // sideways part and the cosine the height: at h 100 the middle flower is at 0, -40.
    const double a = (i - (n - 1) / 2.0) * 0.35;
    const double fx = std::sin(a) * h * 0.4, fy = -h * 0.1 - std::cos(a) * h * 0.3;
    p.Line(0, -h * 0.05, fx, fy, Hex(0x4c9a3b), 2);
    p.Circle(fx, fy, w * 0.12);
    p.FillOutline(i % 2 ? it.c2 : it.c3, 0.7);
    p.Circle(fx, fy, w * 0.04);
    p.Fill(Hex(0xffd93b));
  }
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), -w * 0.12, -h * 0.05);
  cairo_line_to(p.Cr(), w * 0.12, -h * 0.05);
  cairo_curve_to(p.Cr(), w * 0.1, h * 0.1, w * 0.35, h * 0.2, w * 0.25, h * 0.5);
  cairo_line_to(p.Cr(), -w * 0.25, h * 0.5);
  cairo_curve_to(p.Cr(), -w * 0.35, h * 0.2, -w * 0.1, h * 0.1, -w * 0.12, -h * 0.05);
  cairo_close_path(p.Cr());
  p.FillOutline(it.c1);
}

void Blackboard(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.5, -h * 0.5, w, h * 0.92);
  p.FillOutline(Hex(0xa8744a));
  p.Rect(-w * 0.46, -h * 0.44, w * 0.92, h * 0.8);
  p.FillOutline(it.c1, 0.6);
  const Rgb chalk = Hex(0xf2f2ea);
  // The doodle stays in the left half, near -0.25w, because the writing lines below start at x 0.
  if (it.variant == 0) {  // house doodle
    p.Poly({{-w * 0.35, -h * 0.0}, {-w * 0.25, -h * 0.25}, {-w * 0.15, 0}});
    p.Stroke(chalk, 2.5);
    p.Rect(-w * 0.33, 0, w * 0.16, h * 0.2);
    p.Stroke(chalk, 2.5);
  } else if (it.variant == 1) {  // sun doodle
    p.Circle(-w * 0.25, -h * 0.08, w * 0.06);
    p.Stroke(chalk, 2.5);
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      // Rays run from 0.08w to 0.12w, clear of the circle's 0.06w. Both directions scale with w,
      // so the sun stays round on a wide board.
      p.Line(-w * 0.25 + std::cos(a) * w * 0.08, -h * 0.08 + std::sin(a) * w * 0.08,
             -w * 0.25 + std::cos(a) * w * 0.12, -h * 0.08 + std::sin(a) * w * 0.12, chalk, 2);
    }
  } else {  // star doodle
    p.Star(-w * 0.25, -h * 0.05, w * 0.1, w * 0.045, 5);
    p.Stroke(chalk, 2.5);
  }
  // Three lines of writing with one left edge; each is 0.06w shorter than the last and they end at
  // 0.38w, 0.32w and 0.26w.
  for (int i = 0; i < 3; ++i)
    p.Line(w * 0.0, -h * 0.22 + i * h * 0.16, w * 0.38 - i * w * 0.06, -h * 0.22 + i * h * 0.16,
           chalk, 2.5);
  p.Rect(-w * 0.48, h * 0.36, w * 0.96, h * 0.06);
  p.FillOutline(Hex(0x8a5a34));
  p.Rect(w * 0.2, h * 0.3, w * 0.06, h * 0.05);
  p.Fill(kWhite);
}

void Desk(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.47, w * 0.5, h * 0.04);
  p.Rect(-w * 0.44, -h * 0.3, w * 0.06, h * 0.8);
  p.FillOutline(Hex(0x6a6a7a));
  p.Rect(w * 0.38, -h * 0.3, w * 0.06, h * 0.8);
  p.FillOutline(Hex(0x6a6a7a));
  p.Rect(-w * 0.38, -h * 0.3, w * 0.32, h * 0.32);
  p.FillOutline(Darken(it.c1, 0.1));
  // Legs and panel begin at -0.3h and the top reaches down to -0.28h, so painting the top last
  // covers the joints.
  p.RoundRect(-w * 0.5, -h * 0.5, w, h * 0.22, 4);
  p.FillOutline(it.c1);
}

void Chair(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The tall post and the backrest are on the left, so the chair looks different when mirrored.
  p.Rect(-w * 0.38, -h * 0.5, w * 0.1, h);
  p.FillOutline(Darken(it.c1, 0.15));
  p.RoundRect(-w * 0.38, -h * 0.5, w * 0.7, h * 0.35, 5);
  p.FillOutline(it.c1);
  p.Rect(-w * 0.42, 0, w * 0.84, h * 0.1);
  p.FillOutline(it.c1);
  p.Rect(w * 0.28, 0, w * 0.1, h * 0.5);
  p.FillOutline(Darken(it.c1, 0.15));
}

void Globe(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Poly({{-w * 0.3, h * 0.5}, {w * 0.3, h * 0.5}, {w * 0.1, h * 0.38}, {-w * 0.1, h * 0.38}});
  p.FillOutline(Hex(0x8a5a34));
  p.Line(0, h * 0.38, 0, h * 0.28, Hex(0x8a5a34), 4);
  cairo_new_path(p.Cr());
  // Runs from 108 to 342 degrees, past the left side and over the top, so the ring is open at the
  // lower right.
  cairo_arc(p.Cr(), 0, -h * 0.1, w * 0.46, kPi * 0.6, kPi * 1.9);
  p.Stroke(Hex(0xb08a3a), 3);
  p.Circle(0, -h * 0.1, w * 0.38);
  p.FillOutline(it.c1);
  p.Save();
  // Moves the origin to the globe's centre, so that the turn carries both blobs round that point.
  // Each variant step turns them by 60 degrees. Their sizes use w in both directions because the
  // globe's radius depends on w alone.
  p.Translate(0, -h * 0.1);
  p.Rotate(it.variant * 60);
  RoundBlob(p, -w * 0.12, -w * 0.08, w * 0.14, w * 0.18, it.seed, 7, 0.25);
  p.FillOutline(it.c2, 0.6);
  // Another seed gives this blob a different outline from the first.
  RoundBlob(p, w * 0.16, w * 0.1, w * 0.12, w * 0.1, it.seed + 3, 7, 0.25);
  p.FillOutline(it.c2, 0.6);
  p.Restore();
}

void PencilCup(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int n = std::max(1, it.count);
  const Rgb cols[] = {Hex(0xe8463c), Hex(0x3c8ee8), Hex(0xffc93c), Hex(0x5cb347), Hex(0xa06ad9)};
  for (int i = 0; i < n; ++i) {
    // Pencils stand 9 degrees apart and are centred on upright: five of them get -18, -9, 0, 9 and
    // 18.
    const double a = (i - (n - 1) / 2.0) * 9;
    p.Save();
    p.Translate(0, h * 0.1);
    p.Rotate(a);
    // After the move by 0.1h an upright pencil ends at 0.05h. That is 0.1h below the cup's rim, so
    // the cup painted later hides the end.
    p.Rect(-w * 0.06, -h * 0.55, w * 0.12, h * 0.5);
    p.FillOutline(cols[(i + it.seed) % 5], 0.7);
    p.Poly({{-w * 0.06, -h * 0.55}, {w * 0.06, -h * 0.55}, {0, -h * 0.62}});
    p.FillOutline(Hex(0xf0d2a0), 0.6);
    p.Restore();
  }
  p.RoundRect(-w * 0.4, -h * 0.05, w * 0.8, h * 0.55, 4);
  p.FillOutline(it.c1);
  p.RoundRect(-w * 0.4, -h * 0.05, w * 0.8, h * 0.55, 4);
  p.PatternInPath(it.variant, it.c2, -w * 0.4, -h * 0.05, w * 0.8, h * 0.55, w * 0.14);
}

void Poster(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.45, -h * 0.45, w * 0.9, h * 0.9);
  p.FillOutline(it.c3);
  // Each branch only lays a path, and the one FillOutline after them paints it. A new shape must
  // leave a path in the same way.
  if (it.variant == 0) {
    p.Star(0, -h * 0.05, w * 0.3, w * 0.13, 5);
  } else if (it.variant == 1) {
    p.Circle(0, -h * 0.05, w * 0.28);
  } else {
    p.Poly({{0, -h * 0.35}, {w * 0.3, h * 0.2}, {-w * 0.3, h * 0.2}});
  }
  p.FillOutline(it.c1, 0.8);
  p.Rect(-w * 0.3, h * 0.28, w * 0.6, h * 0.06);
  p.Fill(it.c2);
  p.Circle(0, -h * 0.42, 3);
  p.Fill(Hex(0xe8463c));
}

void Table(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.47, w * 0.5, h * 0.04);
  p.Rect(-w * 0.4, -h * 0.3, w * 0.07, h * 0.8);
  p.FillOutline(Darken(it.c1, 0.15));
  p.Rect(w * 0.33, -h * 0.3, w * 0.07, h * 0.8);
  p.FillOutline(Darken(it.c1, 0.15));
  p.RoundRect(-w * 0.5, -h * 0.5, w, h * 0.22, 4);
  p.FillOutline(it.c1);
  // The cloth starts at -0.28h, exactly where the table top ends, and is painted last so that it
  // hangs in front of the legs.
  p.Poly(
      {{-w * 0.48, -h * 0.28}, {w * 0.48, -h * 0.28}, {w * 0.44, -h * 0.1}, {-w * 0.44, -h * 0.1}});
  p.FillOutline(it.c2, 0.8);
}

void Apple(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Line(0, -h * 0.3, w * 0.06, -h * 0.48, Hex(0x6a4a2a), 2);
  Leaf(p, w * 0.04, -h * 0.38, w * 0.3, h * 0.1, -20, Hex(0x5cb347));
  p.Circle(-w * 0.15, h * 0.05, w * 0.33);
  p.FillOutline(it.c1);
  p.Circle(w * 0.15, h * 0.05, w * 0.33);
  p.FillOutline(it.c1);
  // The two circles leave their outlines crossing in the middle. This ellipse has the same colour
  // and no outline, and it paints over those lines so that the two halves look like one apple.
  p.Ellipse(0, h * 0.08, w * 0.36, h * 0.36);
  p.Fill(it.c1);
  Shine(p, -w * 0.2, -h * 0.08, w * 0.07, h * 0.1, 0.5);
}

void Blocks(Painter& p, const Item& it) {  // toy blocks stacked
  const double w = it.w, h = it.h;
  const int n = std::max(1, it.count);
  const Rgb cols[] = {it.c1, it.c2, it.c3};
  // A block is as large as the width allows, unless the stack would then be too tall. With w 100
  // and h 115, one block is 45 wide, while four are 28.75 each and fill the height exactly.
  const double bs = std::min(w * 0.45, h / n);
  for (int i = 0; i < n; ++i) {
    const double bx = ((i * 3) % 3 - 1) * bs * 0.3 - bs / 2;
    const double by = h * 0.5 - (i + 1) * bs;
    p.RoundRect(bx, by, bs, bs, 3);
    p.FillOutline(cols[i % 3]);
    p.Star(bx + bs / 2, by + bs / 2, bs * 0.28, bs * 0.12, 5);
    p.Fill(kWhite);
  }
}

void Ruler(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.RoundRect(-w * 0.5, -h * 0.45, w, h * 0.9, 3);
  p.FillOutline(it.c1);
  // Eleven marks divide the length into twelve parts; the two ends need none. Even marks are 0.5h
  // long and odd ones 0.3h.
  for (int i = 1; i < 12; ++i)
    p.Line(-w * 0.5 + i * w / 12, -h * 0.45, -w * 0.5 + i * w / 12,
           -h * 0.45 + h * (i % 2 ? 0.3 : 0.5), kDark, 1.2);
}

// Shared by many rows of the table below, so a change here changes the allowed differences of
// every kind that names it.
constexpr uint32_t kLook = Bit(DiffKind::Colour) | Bit(DiffKind::Size) | Bit(DiffKind::Removed);

}  // namespace

const std::vector<KindInfo>& IndoorKinds() {
  // Built once, on the first call, and then shared by all callers through the returned reference.
  // Rows set the Count bit only where the painter reads it.count, and Pattern only where it reads
  // it.variant. Keep to this in new rows: a painter that ignores the field draws the same picture
  // whatever its value.
  static const std::vector<KindInfo> kinds = {
      {"roomwindow", RoomWindow, Bit(DiffKind::Colour), 0, 0, 1, 0.85},
      {"shelf", Shelf, 0, 0, 0, 1, 0.3},
      {"cabinet", Cabinet, Bit(DiffKind::Colour) | Bit(DiffKind::Count), 1, 4, 1, 0.5},
      {"jar", Jar, kLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 3, 1.2},
      {"pot", Pot, kLook | Bit(DiffKind::Pattern), 0, 0, 2, 1.1},
      {"pan", Pan, kLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Rotate), 0, 0, 1, 0.55},
      {"teapot", Teapot, kLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2, 1.0},
      {"cup", Cup, kLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0,
       0, 2, 1.1},
      {"platestack", PlateStack, kLook | Bit(DiffKind::Count), 2, 6, 1, 0.77},
      {"fruitbowl", FruitBowl, kLook | Bit(DiffKind::Count), 1, 5, 1, 0.62},
      {"clock", Clock, Bit(DiffKind::Colour) | Bit(DiffKind::Size) | Bit(DiffKind::Pattern), 0, 0,
       3, 1},
      {"plant", Plant, kLook | Bit(DiffKind::Count), 3, 7, 1, 1.5},
      {"toaster", Toaster, kLook | Bit(DiffKind::Mirror), 0, 0, 1, 0.77},
      {"sofa", Sofa, Bit(DiffKind::Colour) | Bit(DiffKind::Pattern), 0, 0, 2, 0.5},
      {"cushion", Cushion, kLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Rotate), 0, 0, 4, 0.95},
      {"floorlamp", FloorLamp, kLook | Bit(DiffKind::Pattern), 0, 0, 3, 2.7},
      {"frame", Frame,
       Bit(DiffKind::Colour) | Bit(DiffKind::Pattern) | Bit(DiffKind::Size) | Bit(DiffKind::Rotate),
       0, 0, 3, 1.2},
      {"rug", Rug, Bit(DiffKind::Colour) | Bit(DiffKind::Pattern), 0, 0, 4, 0.19},
      {"books", Books, Bit(DiffKind::Count) | Bit(DiffKind::Colour), 2, 8, 1, 0.75},
      {"bookstack", BookStack, kLook | Bit(DiffKind::Count) | Bit(DiffKind::Rotate), 1, 5, 1, 1},
      {"teddy", Teddy, kLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Added), 0, 0, 1, 1.15},
      {"ball", Ball, kLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Added), 0, 0, 2, 1},
      {"vase", Vase, kLook | Bit(DiffKind::Count), 1, 5, 1, 1.4},
      {"blackboard", Blackboard, Bit(DiffKind::Pattern) | Bit(DiffKind::Colour), 0, 0, 3, 0.6},
      {"desk", Desk, Bit(DiffKind::Colour), 0, 0, 1, 0.58},
      {"chair", Chair, kLook | Bit(DiffKind::Mirror), 0, 0, 1, 1.4},
      {"globe", Globe, kLook | Bit(DiffKind::Pattern), 0, 0, 3, 1.3},
      {"pencilcup", PencilCup, kLook | Bit(DiffKind::Count) | Bit(DiffKind::Pattern), 1, 5, 3, 1.3},
      {"poster", Poster, Bit(DiffKind::Colour) | Bit(DiffKind::Pattern) | Bit(DiffKind::Rotate), 0,
       0, 3, 1.2},
      {"table", Table, Bit(DiffKind::Colour), 0, 0, 1, 0.67},
      {"apple", Apple, Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Added), 0, 0, 1,
       1.1},
      {"blocks", Blocks, kLook | Bit(DiffKind::Count), 1, 4, 1, 1.15},
      {"ruler", Ruler, kLook | Bit(DiffKind::Rotate), 0, 0, 1, 0.25},
  };
  return kinds;
}

}  // namespace StageGen
