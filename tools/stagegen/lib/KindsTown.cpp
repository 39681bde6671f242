// Painters for buildings, vehicles, street and beach things, and market stalls.
#include "KindUtil.h"

namespace StageGen {
namespace {
using namespace Kinds;

// Builds one closed outline for the pane and then fills it and adds two glazing bars, so each
// shape shares the same finish. x and y are the top-left corner of the pane, not its middle. The
// bars stop 2 units short of the edge, and the cross bar sits at 55% of the height.
void WindowPane(Painter& p, double x, double y, double w, double h, const Rgb& frame, bool lit,
                int shape) {
  // Arched top: a half circle of radius w / 2 whose centre lies w / 2 below y. Angles from kPi to
  // 2 * kPi run over the top because y grows downwards in cairo. The height must be at least w /
  // 2, or the sides would run back up into the arch.
  if (shape == 1) {
    cairo_new_path(p.Cr());
    cairo_arc(p.Cr(), x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(p.Cr(), x + w, y + h);
    cairo_line_to(p.Cr(), x, y + h);
    cairo_close_path(p.Cr());
  } else if (shape == 2) {
    p.Ellipse(x + w / 2, y + h / 2, w / 2, h / 2);
  } else {
    p.Rect(x, y, w, h);
  }
  p.FillInk(lit ? Hex(0xffe9a0) : Hex(0xbfe3f2), p.OutlineOf(frame));
  p.Line(x + w / 2, y + 2, x + w / 2, y + h - 2, frame, 2);
  p.Line(x + 2, y + h * 0.55, x + w - 2, y + h * 0.55, frame, 2);
}

// Like the other painters here, it works around the origin: the item's box runs from -w / 2 to w /
// 2 and from -h / 2 at the top to h / 2 at the bottom. There is no depth other than drawing order,
// so whatever is painted later covers what came before.
void House(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const double roofY = -h * 0.12;
  // The chimney comes first so the roof hides its foot. It ends at -0.23h, while the roof slope
  // above it is at about -0.35h on its left side and -0.26h on its right.
  p.Rect(w * 0.2, -h * 0.48, w * 0.12, h * 0.25);
  p.FillOutline(Hex(0xb5654a));
  p.Rect(-w * 0.42, roofY, w * 0.84, h * 0.62);
  p.FillOutline(it.c1);
  p.Poly({{-w * 0.5, roofY + 2}, {0, -h * 0.5}, {w * 0.5, roofY + 2}});
  p.FillOutline(it.c2);
  // The roof triangle is laid again as the region the tiles are drawn in. It has to match the
  // triangle above, so change both together.
  if (it.variant == 1) {  // tiled roof
    p.Poly({{-w * 0.5, roofY + 2}, {0, -h * 0.5}, {w * 0.5, roofY + 2}});
    p.PatternInPath(4, Darken(it.c2, 0.15), -w / 2, -h / 2, w, h * 0.4, w * 0.08);
  }
  // One flag for the whole house, taken from the seed, so its panes are all lit or all dark and
  // the same item is painted the same way each time.
  const bool lit = (it.seed % 3) == 0;
  const int n = std::max(1, it.count);
  const double ww = w * 0.16, wh = h * 0.16;
  // Panes fill two columns row by row: 0 left, 1 right, 2 left on the next row. Rows start at
  // -0.04h and 0.18h. A fifth pane would start at 0.40h and end at 0.56h, below the wall's foot at
  // 0.5h, so the limit of 4 in the table matters.
  for (int i = 0; i < n; ++i) {
    const int col = i % 2, row = i / 2;
    const double wx = col == 0 ? -w * 0.34 : w * 0.14;
    const double wy = roofY + h * 0.08 + row * h * 0.22;
    WindowPane(p, wx, wy, ww, wh, kWhite, lit, 0);
  }
  // The door reaches from 0.15h to the foot of the wall and is 0.2w wide, which fits between the
  // window columns that end at -0.18w and begin at 0.14w.
  p.RoundRect(-w * 0.1, h * 0.15, w * 0.2, h * 0.35, w * 0.05);
  p.FillOutline(it.c3);
  p.Circle(w * 0.05, h * 0.33, 2.5);
  p.Fill(Hex(0xf5d35a));
}

void Shop(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.46, -h * 0.46, w * 0.92, h * 0.96);
  p.FillOutline(it.c1);
  p.Rect(-w * 0.5, -h * 0.5, w, h * 0.1);
  p.FillOutline(Darken(it.c1, 0.15));
  WindowPane(p, -w * 0.36, -h * 0.32, w * 0.22, h * 0.2, kWhite, false, 1);
  WindowPane(p, w * 0.14, -h * 0.32, w * 0.22, h * 0.2, kWhite, false, 1);
  // Awning: scalloped stripes.
  const int n = std::max(4, it.count);
  const double sw = w * 0.98 / n;
  for (int i = 0; i < n; ++i) {
    const double sx = -w * 0.49 + i * sw;
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), sx, -h * 0.05);
    cairo_line_to(p.Cr(), sx + sw, -h * 0.05);
    cairo_line_to(p.Cr(), sx + sw, h * 0.07);
    // The arc starts at angle 0, exactly where the last line ended, and swings through the bottom
    // to the left edge. Closing the path then draws the left side. The scallop's depth is half the
    // stripe width, so fewer stripes hang lower.
    cairo_arc(p.Cr(), sx + sw / 2, h * 0.07, sw / 2, 0, kPi);
    cairo_close_path(p.Cr());
    p.FillOutline(i % 2 ? kWhite : it.c2, 0.8);
  }
  p.Rect(-w * 0.36, h * 0.18, w * 0.4, h * 0.26);
  p.FillInk(Hex(0xbfe3f2), p.OutlineOf(it.c1));
  p.Rect(w * 0.1, h * 0.12, w * 0.24, h * 0.38);
  p.FillOutline(it.c3);
}

void LampPost(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Circle(0, -h * 0.38, w * 0.5);
  // The glow goes down before the post and lantern so that it stays behind them. An odd seed gives
  // it a strength of 0.3, an even seed 0.
  p.Fill(Hex(0xfff0b0), (it.seed % 2) ? 0.3 : 0.0);
  p.Rect(-w * 0.08, -h * 0.3, w * 0.16, h * 0.78);
  p.FillOutline(it.c1);
  p.RoundRect(-w * 0.22, h * 0.4, w * 0.44, h * 0.1, 3);
  p.FillOutline(it.c1);
  p.Poly(
      {{-w * 0.25, -h * 0.3}, {w * 0.25, -h * 0.3}, {w * 0.32, -h * 0.45}, {-w * 0.32, -h * 0.45}});
  p.FillOutline(Hex(0xfff1a8));
  p.Poly({{-w * 0.36, -h * 0.45}, {w * 0.36, -h * 0.45}, {0, -h * 0.5}});
  p.FillOutline(it.c1);
}

// Draws the body as one path from the rear bumper over the cabin to the nose, then lays windows,
// stripe, headlight and wheels on top of it.
void Car(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.44, w * 0.5, h * 0.06);
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.48, h * 0.3);
  cairo_line_to(cr, -w * 0.48, 0);
  cairo_curve_to(cr, -w * 0.46, -h * 0.08, -w * 0.3, -h * 0.05, -w * 0.28, -h * 0.05);
  cairo_line_to(cr, -w * 0.18, -h * 0.42);
  cairo_line_to(cr, w * 0.18, -h * 0.42);
  cairo_line_to(cr, w * 0.3, -h * 0.05);
  cairo_curve_to(cr, w * 0.44, -h * 0.03, w * 0.5, 0, w * 0.5, h * 0.1);
  cairo_line_to(cr, w * 0.5, h * 0.3);
  cairo_close_path(cr);
  p.FillOutline(it.c1);
  p.Poly({{-w * 0.14, -h * 0.34},
          {-w * 0.02, -h * 0.34},
          {-w * 0.02, -h * 0.08},
          {-w * 0.22, -h * 0.08}});
  p.FillInk(Hex(0xcdeefa), p.OutlineOf(it.c1));
  p.Poly(
      {{w * 0.03, -h * 0.34}, {w * 0.15, -h * 0.34}, {w * 0.24, -h * 0.08}, {w * 0.03, -h * 0.08}});
  p.FillInk(Hex(0xcdeefa), p.OutlineOf(it.c1));
  // The stripe is 0.98w wide from -0.48w, so it ends at 0.5w, level with the nose. It has no
  // outline, and the headlight and wheels are painted after it.
  if (it.variant == 1) {
    p.Rect(-w * 0.48, h * 0.04, w * 0.98, h * 0.07);
    p.Fill(it.c2);
  }
  p.Circle(w * 0.45, h * 0.06, w * 0.03);
  p.Fill(Hex(0xfff3a0));
  // The wheels are centred on the body's lower edge at 0.3h and come last, so they cover that
  // edge. With radius 0.18h they touch the ground at 0.48h.
  for (double wx : {-w * 0.28, w * 0.28}) {
    p.Circle(wx, h * 0.3, h * 0.18);
    p.FillOutline(Hex(0x3a3446));
    p.Circle(wx, h * 0.3, h * 0.08);
    p.FillOutline(Hex(0xd8d8e0), 0.6);
  }
}

void Cat(Painter& p, const Item& it) {  // sitting, faces right
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.4, h * 0.04);
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  // The tail is an open curve, so its outline is made with two strokes: 0.12w in the outline
  // colour, then 0.07w in the fur colour, which leaves a rim of 0.025w on each side. Both curves
  // must stay identical. The body then covers the root.
  cairo_move_to(cr, -w * 0.2, h * 0.42);
  cairo_curve_to(cr, -w * 0.6, h * 0.4, -w * 0.5, -h * 0.1, -w * 0.35, -h * 0.05);
  p.StrokeRound(p.OutlineOf(it.c1), w * 0.12);
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.2, h * 0.42);
  cairo_curve_to(cr, -w * 0.6, h * 0.4, -w * 0.5, -h * 0.1, -w * 0.35, -h * 0.05);
  p.StrokeRound(it.c1, w * 0.07);
  p.Ellipse(0, h * 0.2, w * 0.28, h * 0.3);
  p.FillOutline(it.c1);
  // The stripes run up to the edge of the body and would paint over the inner half of its outline,
  // so the ellipse is laid a third time just to stroke that outline again.
  if (it.variant == 1) {
    p.Ellipse(0, h * 0.2, w * 0.28, h * 0.3);
    p.PatternInPath(1, Darken(it.c1, 0.18), -w * 0.3, -h * 0.1, w * 0.6, h * 0.6, w * 0.07);
    p.Ellipse(0, h * 0.2, w * 0.28, h * 0.3);
    p.Stroke(p.OutlineOf(it.c1), p.LineWidth());
  }
  // Ears go before the head so that the head circle hides their bases.
  p.Poly({{-w * 0.12, -h * 0.3}, {-w * 0.08, -h * 0.5}, {w * 0.05, -h * 0.36}});
  p.FillOutline(it.c1, 0.8);
  p.Poly({{w * 0.12, -h * 0.36}, {w * 0.28, -h * 0.5}, {w * 0.3, -h * 0.28}});
  p.FillOutline(it.c1, 0.8);
  p.Circle(w * 0.1, -h * 0.18, w * 0.22);
  p.FillOutline(it.c1);
  // The eyes centre on 0.12w while the head centres on 0.1w. That shift, with the nose and the
  // tail on the left, makes the cat face right.
  Eye(p, w * 0.04, -h * 0.2, w * 0.035);
  Eye(p, w * 0.2, -h * 0.2, w * 0.035);
  p.Poly({{w * 0.1, -h * 0.12}, {w * 0.14, -h * 0.12}, {w * 0.12, -h * 0.09}});
  p.Fill(Hex(0xf07a8a));
  // The belly patch is painted after the stripes, so it stays plain in both variants.
  p.Ellipse(w * 0.0, h * 0.28, w * 0.12, h * 0.14);
  p.Fill(Lighten(it.c1, 0.35));
}

void Dog(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.45, h * 0.05);
  for (double lx : {-w * 0.28, -w * 0.14, w * 0.12, w * 0.24}) {
    p.RoundRect(lx - w * 0.05, h * 0.1, w * 0.1, h * 0.38, w * 0.04);
    p.FillOutline(it.c1);
  }
  p.Line(-w * 0.35, 0, -w * 0.48, -h * 0.22, p.OutlineOf(it.c1), w * 0.06);
  p.RoundRect(-w * 0.38, -h * 0.1, w * 0.66, h * 0.32, h * 0.15);
  p.FillOutline(it.c1);
  p.Ellipse(-w * 0.1, 0, w * 0.12, h * 0.1);
  p.Fill(it.c2);
  p.Circle(w * 0.3, -h * 0.22, w * 0.18);
  p.FillOutline(it.c1);
  p.Ellipse(w * 0.44, -h * 0.14, w * 0.08, h * 0.08);
  p.FillOutline(Lighten(it.c1, 0.2), 0.7);
  p.Circle(w * 0.5, -h * 0.17, w * 0.03);
  p.Fill(kDark);
  // The ear follows the head because it lies over the side of it, in the same second colour as the
  // patch on the back.
  p.Ellipse(w * 0.2, -h * 0.2, w * 0.07, h * 0.16);
  p.FillOutline(it.c2, 0.8);
  Eye(p, w * 0.34, -h * 0.28, w * 0.03);
  p.Rect(w * 0.14, -h * 0.08, w * 0.18, h * 0.05);
  p.Fill(it.c3);
}

void Sign(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.05, -h * 0.05, w * 0.1, h * 0.55);
  p.FillOutline(Hex(0x8a8fa0));
  // Places the plate so its top is 2 units below the top of the box, whatever the shape. With w =
  // 100 and h = 160, r is 42 and cy is -36, so the top is at -78.
  const double r = w * 0.42, cy = -h * 0.5 + r + 2;
  // Each shape only leaves a path behind, and the shared fill below paints it. Any variant other
  // than 1 or 2 gives the round plate.
  if (it.variant == 1) {
    p.Poly({{0, cy - r}, {r, cy}, {0, cy + r}, {-r, cy}});
  } else if (it.variant == 2) {
    p.Poly({{0, cy - r}, {r * 0.95, cy + r * 0.7}, {-r * 0.95, cy + r * 0.7}});
  } else {
    p.Circle(0, cy, r);
  }
  p.FillOutline(it.c1);
  p.Circle(0, cy, r * 0.42);
  p.Fill(kWhite);
  p.Rect(-r * 0.25, cy - r * 0.08, r * 0.5, r * 0.16);
  p.Fill(it.c1);
}

void Balloons(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int n = std::max(1, it.count);
  const Rgb cols[] = {it.c1, it.c2, it.c3, Hex(0x7ec8e3), Hex(0xffd166)};
  for (int i = 0; i < n; ++i) {
    // Spreads the balloons evenly about the middle: three of them sit at -0.22w, 0 and 0.22w, and
    // a single one at 0. Odd ones are lifted to -0.36h while even ones stay at -0.24h.
    const double bx = (i - (n - 1) / 2.0) * w * 0.22;
    const double by = -h * 0.28 + ((i % 2) ? -h * 0.08 : h * 0.04);
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), bx, by + h * 0.14);
    // All strings meet at the bottom centre of the box. Each one starts 0.01h inside its balloon,
    // which is painted next and hides the end.
    cairo_curve_to(p.Cr(), bx, h * 0.1, 0, h * 0.2, 0, h * 0.5);
    p.Stroke(Hex(0x6a6070), 1.2);
    p.Ellipse(bx, by, w * 0.14, h * 0.15);
    // With five colours and a table limit of five balloons, no two balloons take the same entry. A
    // larger count would start again from the first.
    p.FillOutline(cols[i % 5], 0.8);
    Shine(p, bx - w * 0.04, by - h * 0.05, w * 0.03, h * 0.04, 0.6);
  }
}

void Bench(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.45, w * 0.5, h * 0.06);
  for (double lx : {-w * 0.38, w * 0.38}) {
    p.Rect(lx - w * 0.03, -h * 0.1, w * 0.06, h * 0.58);
    p.FillOutline(Hex(0x4a4a5a));
  }
  // Two back slats, 0.2h apart from top to top, drawn over nothing but the shadow and legs. The
  // seat below is slightly darker to set it off.
  for (int i = 0; i < 2; ++i) {
    p.RoundRect(-w * 0.48, -h * 0.45 + i * h * 0.2, w * 0.96, h * 0.13, 3);
    p.FillOutline(it.c1);
  }
  p.RoundRect(-w * 0.5, h * 0.08, w, h * 0.13, 3);
  p.FillOutline(Darken(it.c1, 0.08));
}

void Mailbox(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.08, 0, w * 0.16, h * 0.5);
  p.FillOutline(Hex(0x7a5a3a));
  p.RoundRect(-w * 0.45, -h * 0.42, w * 0.9, h * 0.44, w * 0.3);
  p.FillOutline(it.c1);
  // The flag sits only on the right side, which is what makes a mirrored mailbox look different.
  p.Rect(w * 0.28, -h * 0.5, w * 0.06, h * 0.3);
  p.FillOutline(it.c2, 0.8);
  p.Rect(w * 0.34, -h * 0.5, w * 0.14, h * 0.1);
  p.FillOutline(it.c2, 0.8);
}

void Hydrant(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.4, h * 0.05);
  p.RoundRect(-w * 0.3, -h * 0.3, w * 0.6, h * 0.78, w * 0.1);
  p.FillOutline(it.c1);
  cairo_new_path(p.Cr());
  // Upper half circle with the same 0.3w radius as the half width of the body, so the cap meets
  // its sides. Closing the path adds the flat base line.
  cairo_arc(p.Cr(), 0, -h * 0.3, w * 0.3, kPi, 2 * kPi);
  cairo_close_path(p.Cr());
  p.FillOutline(it.c1);
  p.RoundRect(-w * 0.48, -h * 0.05, w * 0.96, h * 0.15, 4);
  p.FillOutline(Darken(it.c1, 0.1));
  p.Rect(-w * 0.38, h * 0.36, w * 0.76, h * 0.12);
  p.FillOutline(Darken(it.c1, 0.15));
}

void TrafficLight(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.07, h * 0.05, w * 0.14, h * 0.45);
  p.FillOutline(Hex(0x5a5a6a));
  p.RoundRect(-w * 0.4, -h * 0.5, w * 0.8, h * 0.58, w * 0.2);
  p.FillOutline(Hex(0x3a3a48));
  const Rgb on[] = {Hex(0xff4d4d), Hex(0xffc93c), Hex(0x4cd964)};
  // The lamp whose index equals the variant keeps its full colour and the other two are darkened.
  // Variant 0 lights red at the top, 1 amber and 2 green; any other value would leave all three
  // dark.
  for (int i = 0; i < 3; ++i) {
    p.Circle(0, -h * 0.4 + i * h * 0.18, w * 0.22);
    p.FillOutline(i == it.variant ? on[i] : Darken(on[i], 0.6), 0.7);
  }
}

void Barn(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.48, w * 0.52, h * 0.04);
  p.Poly({{-w * 0.45, h * 0.5},
          {-w * 0.45, -h * 0.1},
          {-w * 0.3, -h * 0.35},
          {0, -h * 0.5},
          {w * 0.3, -h * 0.35},
          {w * 0.45, -h * 0.1},
          {w * 0.45, h * 0.5}});
  p.FillOutline(it.c1);
  // The roof is a band: the points go along the outer edge from left to right and come back along
  // the inner edge. Keep that order when moving points, or the band will cross itself.
  p.Poly({{-w * 0.5, -h * 0.08},
          {-w * 0.32, -h * 0.38},
          {0, -h * 0.55 + 2},
          {w * 0.32, -h * 0.38},
          {w * 0.5, -h * 0.08},
          {w * 0.45, -h * 0.08},
          {w * 0.3, -h * 0.33},
          {0, -h * 0.46},
          {-w * 0.3, -h * 0.33},
          {-w * 0.45, -h * 0.08}});
  p.FillOutline(it.c2);
  p.Rect(-w * 0.2, h * 0.08, w * 0.4, h * 0.42);
  p.FillOutline(kWhite);
  // The door is inset by 0.03 of the width and height within the white panel but shares its lower
  // edge, so a frame shows at the sides and top only.
  p.Rect(-w * 0.17, h * 0.11, w * 0.34, h * 0.39);
  p.FillOutline(Darken(it.c1, 0.1));
  p.Line(-w * 0.17, h * 0.11, w * 0.17, h * 0.5, kWhite, 3);
  p.Line(w * 0.17, h * 0.11, -w * 0.17, h * 0.5, kWhite, 3);
  // Both branches just set the path for the loft window, and the one fill after them paints either
  // shape.
  if (it.variant == 1)
    p.Circle(0, -h * 0.22, w * 0.09);
  else
    p.Rect(-w * 0.09, -h * 0.3, w * 0.18, h * 0.16);
  p.FillInk(Hex(0xffe9a0), kWhite, 1.2);
}

void Silo(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Rect(-w * 0.42, -h * 0.3, w * 0.84, h * 0.8);
  p.FillOutline(it.c1);
  // There is no lower clamp here, so a count of zero draws no hoops. Hoops are 0.14h apart from
  // -0.18h: the fifth lies at 0.38h, and a sixth at 0.52h would fall below the silo.
  for (int i = 0; i < it.count; ++i)
    p.Line(-w * 0.42, -h * 0.18 + i * h * 0.14, w * 0.42, -h * 0.18 + i * h * 0.14,
           Darken(it.c1, 0.2), 2);
  cairo_new_path(p.Cr());
  cairo_arc(p.Cr(), 0, -h * 0.3, w * 0.44, kPi, 2 * kPi);
  cairo_close_path(p.Cr());
  p.FillOutline(it.c2);
}

void Windmill(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Poly({{-w * 0.16, h * 0.5}, {-w * 0.1, -h * 0.15}, {w * 0.1, -h * 0.15}, {w * 0.16, h * 0.5}});
  p.FillOutline(it.c1);
  p.RoundRect(-w * 0.05, h * 0.3, w * 0.1, h * 0.2, 3);
  p.FillOutline(Hex(0x8a5a34));
  // Moves the origin to the hub so the blades can turn about it. Without the matching Restore, the
  // hub cap below would be shifted and turned too.
  p.Save();
  p.Translate(0, -h * 0.18);
  // Angles are in degrees: variant 0 starts the sails at 10 and variant 1 at 32.5. The four sails
  // repeat every 90 degrees, so the 22.5 step gives a visibly different pose.
  p.Rotate(it.variant * 22.5 + 10);
  for (int i = 0; i < 4; ++i) {
    // The turns add up, so each pass draws the same sail a quarter turn further on. The negative
    // heights make the rectangles grow away from the hub.
    p.Rotate(90);
    p.Rect(-w * 0.04, -h * 0.02, w * 0.08, -h * 0.3);
    p.FillOutline(it.c2, 0.8);
    p.Rect(w * 0.04, -h * 0.08, w * 0.1, -h * 0.24);
    p.FillOutline(kWhite, 0.8);
  }
  p.Restore();
  p.Circle(0, -h * 0.18, w * 0.04);
  p.FillOutline(it.c2);
}

void Tractor(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.46, w * 0.5, h * 0.05);
  p.Rect(-w * 0.3, -h * 0.45, w * 0.3, h * 0.45);
  p.FillOutline(it.c1);
  p.Rect(-w * 0.25, -h * 0.38, w * 0.2, h * 0.2);
  p.FillInk(Hex(0xcdeefa), p.OutlineOf(it.c1));
  p.RoundRect(-w * 0.35, -h * 0.05, w * 0.8, h * 0.3, 5);
  p.FillOutline(it.c1);
  p.Rect(w * 0.25, -h * 0.3, w * 0.05, h * 0.26);
  p.FillOutline(Hex(0x5a5a6a));
  // The rear wheel is larger but sits higher, so both wheels touch the same ground line: 0.22h +
  // 0.26h and 0.32h + 0.16h both give 0.48h.
  p.Circle(-w * 0.22, h * 0.22, h * 0.26);
  p.FillOutline(Hex(0x3a3446));
  p.Circle(-w * 0.22, h * 0.22, h * 0.12);
  p.FillOutline(it.c2);
  p.Circle(w * 0.3, h * 0.32, h * 0.16);
  p.FillOutline(Hex(0x3a3446));
  p.Circle(w * 0.3, h * 0.32, h * 0.07);
  p.FillOutline(it.c2);
}

void Stall(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.47, w * 0.5, h * 0.03);
  for (double px : {-w * 0.44, w * 0.4}) {
    p.Rect(px, -h * 0.3, w * 0.04, h * 0.8);
    p.FillOutline(Hex(0x9a6a3e));
  }
  p.Rect(-w * 0.48, h * 0.05, w * 0.96, h * 0.45);
  p.FillOutline(it.c3);
  // The counter is laid three times: fill, then grain inside the path, then the outline again,
  // because the grain runs over the inner part of the first outline.
  p.Rect(-w * 0.48, h * 0.05, w * 0.96, h * 0.45);
  p.PatternInPath(1, Darken(it.c3, 0.08), -w / 2, h * 0.05, w, h * 0.45, w * 0.05);
  p.Rect(-w * 0.48, h * 0.05, w * 0.96, h * 0.45);
  p.Stroke(p.OutlineOf(it.c3), p.LineWidth());
  // A cloth along the counter's edge in the awning's colour, and a chalk price board.
  const int folds = 8;
  const double fw = w * 0.96 / folds, clothY = h * 0.05, clothH = h * 0.07;
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), -w * 0.48, clothY);
  cairo_line_to(p.Cr(), w * 0.48, clothY);
  cairo_line_to(p.Cr(), w * 0.48, clothY + clothH);
  // Runs from right to left because the path now stands at the right end and each arc goes from
  // its right side to its left. Fold 7 spans 0.48w to 0.36w, and fold 6 starts right there.
  // Counting upwards would make cairo join the arcs with long lines across the cloth.
  for (int i = folds - 1; i >= 0; --i)
    cairo_arc(p.Cr(), -w * 0.48 + (i + 0.5) * fw, clothY + clothH, fw / 2, 0, kPi);
  cairo_close_path(p.Cr());
  p.FillOutline(Lighten(it.c1, 0.15), 0.8);
  p.RoundRect(-w * 0.14, h * 0.22, w * 0.28, h * 0.17, 5);
  p.FillInk(Hex(0x3d4a48), Hex(0x8a5a34), 1.4);
  p.Line(-w * 0.09, h * 0.28, w * 0.05, h * 0.28, Hex(0xf2f2ea), 2);
  p.Line(-w * 0.09, h * 0.33, w * 0.09, h * 0.33, Hex(0xf2f2ea), 2);
  p.Circle(w * 0.09, h * 0.28, w * 0.015);
  p.Fill(Hex(0xff8787));
  // The awning comes last so its scallops hang over the tops of the posts. At least four stripes
  // are drawn, and they span the full width of the box.
  const int n = std::max(4, it.count);
  const double sw = w / n;
  for (int i = 0; i < n; ++i) {
    const double sx = -w * 0.5 + i * sw;
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), sx, -h * 0.5);
    cairo_line_to(p.Cr(), sx + sw, -h * 0.5);
    cairo_line_to(p.Cr(), sx + sw, -h * 0.32);
    cairo_arc(p.Cr(), sx + sw / 2, -h * 0.32, sw / 2, 0, kPi);
    cairo_close_path(p.Cr());
    // Even stripes take the item's main colour. The variant only changes the odd ones, white or
    // pale yellow, so the count and the pattern can differ independently.
    p.FillOutline(i % 2 ? (it.variant == 1 ? Hex(0xffe08a) : kWhite) : it.c1, 0.8);
  }
}

void Crate(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int n = std::max(1, it.count);
  // The radius shrinks as the count grows but is capped by the height. For w = 100 and h = 77, one
  // fruit would get 39.3 and is cut to 21.6, while four get 12.5 each. They stand 19 apart then,
  // so neighbours overlap a little.
  const double r = std::min(w / (n * 1.0 + 0.4) * 0.55, h * 0.28);
  for (int i = 0; i < n; ++i) {
    const double fx = -w * 0.38 + (i + 0.5) * (w * 0.76 / n);
    const double fy = -h * 0.12 + ((i % 2) ? -r * 0.35 : 0);
    p.Circle(fx, fy, r);
    p.FillOutline(it.c1, 0.8);
    Shine(p, fx - r * 0.3, fy - r * 0.35, r * 0.25, r * 0.18, 0.5);
    if (it.variant == 0) {
      p.Line(fx, fy - r, fx + r * 0.15, fy - r * 1.35, Hex(0x6a4a2a), 2);
    } else {
      Leaf(p, fx, fy - r * 0.9, r * 0.7, r * 0.25, -40, Hex(0x5cb347));
    }
  }
  // The box is painted over the fruit, starting at 0.02h, so that only the upper parts show and
  // the fruit seems to lie inside.
  p.Rect(-w * 0.48, h * 0.02, w * 0.96, h * 0.46);
  p.FillOutline(it.c2);
  p.Line(-w * 0.46, h * 0.25, w * 0.46, h * 0.25, Darken(it.c2, 0.25), 2);
  p.Line(-w * 0.3, h * 0.04, -w * 0.3, h * 0.46, Darken(it.c2, 0.25), 2);
  p.Line(w * 0.3, h * 0.04, w * 0.3, h * 0.46, Darken(it.c2, 0.25), 2);
}

void Basket(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  cairo_new_path(p.Cr());
  // The handle is an open arc stroked twice along the same path, 5 wide in the outline colour and
  // 2.5 wide in the basket colour, leaving a rim of 1.25 on each side.
  cairo_arc(p.Cr(), 0, 0, w * 0.38, kPi, 2 * kPi);
  p.Stroke(p.OutlineOf(it.c1), 5);
  cairo_new_path(p.Cr());
  cairo_arc(p.Cr(), 0, 0, w * 0.38, kPi, 2 * kPi);
  p.Stroke(it.c1, 2.5);
  // Zero is a valid count and gives an empty basket, unlike the other painters that clamp to at
  // least one.
  const int n = std::max(0, it.count);
  for (int i = 0; i < n; ++i) {
    const double fx = (i - (n - 1) / 2.0) * w * 0.2;
    p.Circle(fx, -h * 0.02 - (i % 2) * h * 0.06, w * 0.12);
    p.FillOutline(it.c2, 0.8);
  }
  // Painted after the contents, so the rim at y = 0 hides their lower part.
  p.Poly({{-w * 0.48, 0}, {w * 0.48, 0}, {w * 0.36, h * 0.48}, {-w * 0.36, h * 0.48}});
  p.FillOutline(it.c1);
  p.Poly({{-w * 0.48, 0}, {w * 0.48, 0}, {w * 0.36, h * 0.48}, {-w * 0.36, h * 0.48}});
  p.PatternInPath(3, Darken(it.c1, 0.12), -w / 2, 0, w, h / 2, w * 0.08);
}

void Bunting(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), -w * 0.5, -h * 0.4);
  cairo_curve_to(p.Cr(), -w * 0.2, -h * 0.1, w * 0.2, -h * 0.1, w * 0.5, -h * 0.4);
  p.Stroke(Hex(0x6a6070), 1.5);
  const int n = std::max(3, it.count);
  const Rgb cols[] = {it.c1, it.c2, it.c3};
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n;
    const double x = -w * 0.5 + t * w;
    // This parabola follows the string drawn above. At the middle it gives -0.18h and the string's
    // curve gives -0.175h; both ends are at -0.4h. If the curve's control points change, the 0.22
    // has to change with them or the flags will float off the string.
    const double y = -h * 0.4 + (1 - std::pow(2 * t - 1, 2)) * h * 0.22;
    // A flag is 0.8w / n wide in a slot of w / n, which leaves a gap between neighbours for any
    // count.
    p.Poly({{x - w * 0.4 / n, y}, {x + w * 0.4 / n, y}, {x, y + h * 0.5}});
    p.FillOutline(cols[i % 3], 0.7);
  }
}

void Lighthouse(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const Pt body[] = {
      {-w * 0.3, h * 0.5}, {-w * 0.18, -h * 0.25}, {w * 0.18, -h * 0.25}, {w * 0.3, h * 0.5}};
  p.PolyV(body, 4);
  p.FillOutline(kWhite);
  // The tower is laid again as a clip so that the bands can be plain full-width rectangles and
  // still follow the sloping sides. cairo_clip uses up the path, which is why the body is laid
  // once more for the outline afterwards.
  p.PolyV(body, 4);
  cairo_save(p.Cr());
  cairo_clip(p.Cr());
  const int n = std::max(2, it.count);
  for (int i = 0; i < n; ++i) {
    // The tower's 0.75h is split into 2n equal slots and the odd ones are coloured, so the top is
    // white and the foot coloured. With n = 2 a slot is 0.1875h and the bands begin at -0.0625h
    // and 0.3125h, the second ending exactly at 0.5h.
    p.Rect(-w / 2, -h * 0.25 + (2 * i + 1) * h * 0.75 / (2 * n), w, h * 0.75 / (2 * n));
    p.Fill(it.c1);
  }
  // Lifts the clip. Left in place, it would cut off the lantern, the roof and the outer half of
  // the outline.
  cairo_restore(p.Cr());
  p.PolyV(body, 4);
  p.Stroke(p.OutlineOf(kWhite), p.LineWidth());
  p.Rect(-w * 0.16, -h * 0.4, w * 0.32, h * 0.15);
  p.FillOutline(Hex(0xfff1a8));
  p.Poly({{-w * 0.22, -h * 0.4}, {0, -h * 0.5}, {w * 0.22, -h * 0.4}});
  p.FillOutline(it.c1);
  // The gallery is painted last because it covers the joint at -0.25h where the lantern meets the
  // tower.
  p.Rect(-w * 0.24, -h * 0.27, w * 0.48, h * 0.04);
  p.FillOutline(Hex(0x4a4a5a));
}

void Sandcastle(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(0, h * 0.45, w * 0.5, h * 0.05);
  const int n = std::max(1, it.count);
  p.Rect(-w * 0.42, -h * 0.05, w * 0.84, h * 0.52);
  p.FillOutline(it.c1);
  for (int i = 0; i < n; ++i) {
    // A single tower stands in the middle; the special case also avoids dividing by n - 1 = 0.
    // Otherwise the towers spread from -0.34w to 0.34w, so three stand at -0.34w, 0 and 0.34w.
    const double tx = n == 1 ? 0 : -w * 0.34 + i * (w * 0.68 / (n - 1));
    const double tw = w * 0.16;
    p.Rect(tx - tw / 2, -h * 0.32, tw, h * 0.3);
    p.FillOutline(Lighten(it.c1, 0.05));
    p.Poly({{tx - tw * 0.6, -h * 0.32}, {tx, -h * 0.48}, {tx + tw * 0.6, -h * 0.32}});
    p.FillOutline(Darken(it.c1, 0.06));
  }
  p.Line(0, -h * 0.48, 0, -h * 0.62 + 6, Hex(0x6a4a2a), 1.5);
  p.Poly({{0, -h * 0.5}, {w * 0.12, -h * 0.46}, {0, -h * 0.42}});
  p.FillOutline(it.c2, 0.6);
  cairo_new_path(p.Cr());
  cairo_arc(p.Cr(), 0, h * 0.47, w * 0.1, kPi, 2 * kPi);
  cairo_close_path(p.Cr());
  p.FillOutline(Darken(it.c1, 0.35));
}

void Umbrella(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Line(0, -h * 0.3, w * 0.02, h * 0.5, Hex(0x7a5a3a), 3);
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    // Six wedges of 30 degrees fan out from the top of the pole area over the upper half. The
    // outer edges are straight lines between rim points, so the canopy looks faceted. The first
    // wedge goes from x = -0.5w to about -0.43w.
    const double a0 = kPi + i * kPi / n, a1 = kPi + (i + 1) * kPi / n;
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), 0, -h * 0.22);
    cairo_line_to(p.Cr(), std::cos(a0) * w * 0.5, -h * 0.22 + std::sin(a0) * h * 0.28 + h * 0.02);
    cairo_line_to(p.Cr(), std::cos(a1) * w * 0.5, -h * 0.22 + std::sin(a1) * h * 0.28 + h * 0.02);
    cairo_close_path(p.Cr());
    const bool alt = i % 2 == 1;
    // The variant picks the partner colour for the odd wedges: white for 0, the second colour
    // otherwise.
    p.FillOutline(it.variant == 0 ? (alt ? kWhite : it.c1) : (alt ? it.c2 : it.c1), 0.8);
  }
}

void Bucket(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  // The spade is drawn first so the bucket covers the lower end of its handle.
  p.Line(w * 0.2, -h * 0.1, w * 0.45, -h * 0.5, Hex(0x7a5a3a), 3);
  p.Poly(
      {{w * 0.38, -h * 0.48}, {w * 0.5, -h * 0.42}, {w * 0.44, -h * 0.3}, {w * 0.32, -h * 0.36}});
  p.FillOutline(it.c2, 0.7);
  p.Poly({{-w * 0.36, -h * 0.2}, {w * 0.3, -h * 0.2}, {w * 0.24, h * 0.48}, {-w * 0.3, h * 0.48}});
  p.FillOutline(it.c1);
  // The opening is centred at -0.03w, halfway between the rim corners at -0.36w and 0.3w, and its
  // half width of 0.33w reaches both. Moving a corner means changing this ellipse too.
  p.Ellipse(-w * 0.03, -h * 0.2, w * 0.33, h * 0.07);
  p.FillOutline(Darken(it.c1, 0.2), 0.8);
  cairo_new_path(p.Cr());
  // Stops 9 degrees short of level at each end, and the path is left open so that only the bow is
  // stroked.
  cairo_arc(p.Cr(), -w * 0.03, -h * 0.15, w * 0.3, kPi * 1.05, kPi * 1.95);
  p.Stroke(p.OutlineOf(it.c1), 2);
}

void Sailboat(Painter& p, const Item& it) {  // faces right
  const double w = it.w, h = it.h;
  p.Poly({{-w * 0.48, h * 0.2}, {w * 0.48, h * 0.2}, {w * 0.32, h * 0.46}, {-w * 0.36, h * 0.46}});
  p.FillOutline(it.c2);
  p.Line(-w * 0.48, h * 0.28, w * 0.45, h * 0.28, kWhite, 2.5);
  p.Line(0, -h * 0.48, 0, h * 0.2, Hex(0x7a5a3a), 3);
  // The two sails stand 0.03w clear of the mast on either side. The larger one is towards the bow,
  // which with the uneven hull makes the boat face right.
  p.Poly({{w * 0.03, -h * 0.46}, {w * 0.42, h * 0.14}, {w * 0.03, h * 0.14}});
  p.FillOutline(it.c1);
  p.Poly({{-w * 0.03, -h * 0.3}, {-w * 0.03, h * 0.14}, {-w * 0.34, h * 0.14}});
  p.FillOutline(kWhite);
  p.Poly({{0, -h * 0.48}, {w * 0.14, -h * 0.44}, {0, -h * 0.4}});
  p.FillOutline(it.c3, 0.6);
}

void BeachBall(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Shadow(w * 0.05, h * 0.44, w * 0.4, h * 0.07);
  // Uses the smaller side of the box, so the ball stays round when width and height differ.
  const double r = std::min(w, h) * 0.44;
  const Rgb cols[] = {it.c1, kWhite, it.c2, kWhite, it.c3, kWhite};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(p.Cr());
    cairo_move_to(p.Cr(), 0, -h * 0.02);
    // Starting from the centre, cairo adds a straight line to the start of the arc, and closing
    // the path returns to the centre, which makes a wedge of 60 degrees. The variant turns the
    // whole ball by half a radian.
    cairo_arc(p.Cr(), 0, -h * 0.02, r, i * kPi / 3 + it.variant * 0.5,
              (i + 1) * kPi / 3 + it.variant * 0.5);
    cairo_close_path(p.Cr());
    p.Fill(cols[i]);
  }
  // The wedges carry no outline of their own, so the rim is stroked once around the finished ball.
  p.Circle(0, -h * 0.02, r);
  p.Stroke(p.OutlineOf(it.c1), p.LineWidth());
  p.Circle(0, -h * 0.02, r * 0.15);
  p.FillOutline(kWhite, 0.7);
}

void Towel(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  p.Poly(
      {{-w * 0.42, -h * 0.45}, {w * 0.5, -h * 0.45}, {w * 0.42, h * 0.45}, {-w * 0.5, h * 0.45}});
  p.FillOutline(it.c1);
  p.Poly(
      {{-w * 0.42, -h * 0.45}, {w * 0.5, -h * 0.45}, {w * 0.42, h * 0.45}, {-w * 0.5, h * 0.45}});
  // Adding 1 means variants 0 to 2 ask for patterns 1 to 3 and pattern 0 is never requested.
  p.PatternInPath(it.variant + 1, it.c2, -w / 2, -h / 2, w, h, w * 0.1);
}

void Fence(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  const int n = std::max(2, it.count);
  p.Rect(-w * 0.5, -h * 0.2, w, h * 0.12);
  p.FillOutline(Darken(it.c1, 0.05));
  p.Rect(-w * 0.5, h * 0.2, w, h * 0.12);
  p.FillOutline(Darken(it.c1, 0.05));
  for (int i = 0; i < n; ++i) {
    // Each picket is centred in its own slot and takes up 55% of it. With five pickets the slots
    // are 0.2w wide and the first centre is at -0.4w. The rails are already down, so they show
    // through the gaps.
    const double px = -w * 0.5 + (i + 0.5) * w / n;
    const double pw = w / n * 0.55;
    p.Poly({{px - pw / 2, h * 0.5},
            {px - pw / 2, -h * 0.35},
            {px, -h * 0.5},
            {px + pw / 2, -h * 0.35},
            {px + pw / 2, h * 0.5}});
    p.FillOutline(it.c1, 0.8);
  }
}

void Kite(Painter& p, const Item& it) {
  const double w = it.w, h = it.h;
  cairo_new_path(p.Cr());
  cairo_move_to(p.Cr(), 0, h * 0.1);
  // The string begins at 0.1h, just above the kite's lower tip at 0.12h, so the kite painted later
  // hides its end.
  cairo_curve_to(p.Cr(), -w * 0.3, h * 0.25, w * 0.3, h * 0.35, -w * 0.1, h * 0.5);
  p.Stroke(Hex(0x6a6070), 1.5);
  for (int i = 0; i < 3; ++i) {
    // Save and Restore around each bow keep the offsets from adding up, so the bows land at 0.2h,
    // 0.3h and 0.4h.
    p.Save();
    p.Translate(-w * 0.02 * i, h * 0.2 + i * h * 0.1);
    p.Poly({{-w * 0.06, 0}, {0, -h * 0.03}, {w * 0.06, 0}, {0, h * 0.03}});
    p.FillOutline(i % 2 ? it.c2 : it.c1, 0.5);
    p.Restore();
  }
  const Pt kite[] = {{0, -h * 0.5}, {w * 0.4, -h * 0.2}, {0, h * 0.12}, {-w * 0.4, -h * 0.2}};
  p.PolyV(kite, 4);
  p.FillOutline(it.c1);
  // The second colour covers the upper right and lower left parts, which meet at the crossing
  // point (0, -0.2h); the base colour stays visible in the other two.
  p.Poly({{0, -h * 0.5}, {w * 0.4, -h * 0.2}, {0, -h * 0.2}});
  p.FillOutline(it.c2, 0.7);
  p.Poly({{0, h * 0.12}, {-w * 0.4, -h * 0.2}, {0, -h * 0.2}});
  p.FillOutline(it.c2, 0.7);
}

// The set of differences shared by many entries in the table below; they add further bits to it as
// needed.
constexpr uint32_t kTownLook = Bit(DiffKind::Colour) | Bit(DiffKind::Size) | Bit(DiffKind::Removed);

}  // namespace

// Ties each name to its painter, the kinds of difference it allows, and its numbers. The two
// integers after the mask bound the count: entries with the Count bit have a real range, and
// painters with 0, 0 never read it. The next number is the variant count, and painters with 1
// there ignore the variant. Keep these in step with the painters' clamps and branches.
const std::vector<KindInfo>& TownKinds() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers that hold on to it.
  static const std::vector<KindInfo> kinds = {
      {"house", House, Bit(DiffKind::Colour) | Bit(DiffKind::Count) | Bit(DiffKind::Pattern), 1, 4,
       2, 1.45},
      {"shop", Shop, Bit(DiffKind::Colour) | Bit(DiffKind::Count), 4, 8, 1, 1.1},
      {"lamppost", LampPost, kTownLook, 0, 0, 1, 4.5},
      {"car", Car, kTownLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Pattern), 0, 0, 2, 0.5},
      {"cat", Cat,
       Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Mirror) |
           Bit(DiffKind::Pattern) | Bit(DiffKind::Added),
       0, 0, 2, 1},
      {"dog", Dog,
       Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Mirror) | Bit(DiffKind::Added),
       0, 0, 1, 1},
      {"sign", Sign, kTownLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Rotate), 0, 0, 3, 1.6},
      {"balloons", Balloons, kTownLook | Bit(DiffKind::Count) | Bit(DiffKind::Added), 1, 5, 1, 1.9},
      {"bench", Bench, kTownLook, 0, 0, 1, 0.54},
      {"mailbox", Mailbox, kTownLook | Bit(DiffKind::Mirror), 0, 0, 1, 1.6},
      {"hydrant", Hydrant, kTownLook | Bit(DiffKind::Added), 0, 0, 1, 1.6},
      {"trafficlight", TrafficLight, Bit(DiffKind::Pattern) | Bit(DiffKind::Size), 0, 0, 3, 2.4},
      {"barn", Barn, Bit(DiffKind::Colour) | Bit(DiffKind::Pattern), 0, 0, 2, 0.92},
      {"silo", Silo, Bit(DiffKind::Colour) | Bit(DiffKind::Count) | Bit(DiffKind::Size), 2, 5, 1,
       2.75},
      {"windmill", Windmill, Bit(DiffKind::Colour) | Bit(DiffKind::Pattern) | Bit(DiffKind::Size),
       0, 0, 2, 1.67},
      {"tractor", Tractor, kTownLook | Bit(DiffKind::Mirror), 0, 0, 1, 0.76},
      {"stall", Stall, Bit(DiffKind::Colour) | Bit(DiffKind::Count) | Bit(DiffKind::Pattern), 4, 7,
       2, 0.9},
      {"crate", Crate,
       Bit(DiffKind::Colour) | Bit(DiffKind::Count) | Bit(DiffKind::Pattern) |
           Bit(DiffKind::Removed),
       1, 4, 2, 0.77},
      {"basket", Basket, kTownLook | Bit(DiffKind::Count) | Bit(DiffKind::Added), 0, 4, 1, 0.75},
      {"bunting", Bunting, Bit(DiffKind::Colour) | Bit(DiffKind::Count), 5, 9, 1, 0.13},
      {"lighthouse", Lighthouse, Bit(DiffKind::Colour) | Bit(DiffKind::Count) | Bit(DiffKind::Size),
       2, 4, 1, 2.4},
      {"sandcastle", Sandcastle,
       Bit(DiffKind::Size) | Bit(DiffKind::Removed) | Bit(DiffKind::Count), 1, 4, 1, 0.73},
      {"umbrella", Umbrella, kTownLook | Bit(DiffKind::Pattern) | Bit(DiffKind::Rotate), 0, 0, 2,
       0.94},
      {"bucket", Bucket, kTownLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Added), 0, 0, 1, 1.1},
      {"sailboat", Sailboat, kTownLook | Bit(DiffKind::Mirror) | Bit(DiffKind::Added), 0, 0, 1,
       1.1},
      {"beachball", BeachBall, kTownLook | Bit(DiffKind::Added), 0, 0, 2, 1},
      {"towel", Towel, Bit(DiffKind::Colour) | Bit(DiffKind::Pattern) | Bit(DiffKind::Removed), 0,
       0, 3, 0.4},
      {"fence", Fence, Bit(DiffKind::Colour) | Bit(DiffKind::Count), 3, 8, 1, 0.3},
      {"kite", Kite, kTownLook | Bit(DiffKind::Rotate) | Bit(DiffKind::Added), 0, 0, 1, 1.9},
  };
  return kinds;
}

}  // namespace StageGen
