/*
 * Fills a scene with items and paints simple backdrop shapes. Add is the single way in: Place
 * calls it after testing random spots for overlap, Optional goes through Place, and Row calls it
 * directly along a supporting item. They share one random generator, so the order of calls is part
 * of the layout. The free functions at the end draw through a Painter and keep no state.
 */
#include "ThemeBuilder.h"

#include <algorithm>
#include <cmath>

namespace StageGen {

Item& ThemeBuilder::Add(const std::string& kind, double x, double bottom, double w, double h,
                        const Rgb& c1, const Rgb& c2, const Rgb& c3, int layer) {
  Item it;
  it.kind = kind;
  it.name = kind;
  it.x = x;
  // Callers give the bottom edge, items store the centre: bottom 600 and height 100 give y 550.
  it.y = bottom - h / 2;
  it.w = w;
  it.h = h;
  it.c1 = c1;
  it.c2 = c2;
  it.c3 = c3;
  it.seed = rng_.Seed32();
  it.haze = layer == 0 ? 0.42 : (layer == 1 ? 0.16 : 0.0);
  // Layer dominates, then a lower bottom edge draws later: layer 1 at 600 gives 10600 plus under
  // 0.1 to break ties. Bottoms must stay between 0 and 10000 to keep layers apart.
  it.z = layer * 10000.0 + bottom + rng_.Unit() * 0.1;
  if (const KindInfo* k = FindKind(kind)) {
    it.count = rng_.Int(k->countMin, k->countMax);
    it.variant = rng_.Int(0, k->variants - 1);
  }
  if (kind == "pine") {  // snow and baubles only where a theme asks for them
    it.variant = 0;
    it.count = 0;
  }
  scene_.items.push_back(it);
  // The reference is good only until the next item is added, as the vector may reallocate; this
  // also holds for the pointer from Place.
  return scene_.items.back();
}

double ThemeBuilder::Overlap(const RectI& r, int layerFilter) const {
  double worst = 0;
  for (const Item& o : scene_.items) {
    if (o.kind == "grass") continue;  // tufts may sit under anything
    // Items the size of a wall (cupboards along a kitchen) are backdrops, not neighbours.
    if (o.w * o.h > 0.2 * scene_.width * scene_.height) continue;
    if (layerFilter >= 0 && static_cast<int>(o.z / 10000) != layerFilter) continue;
    const RectI ob = ItemBounds(o);
    const RectI in = r.Intersect(ob);
    if (in.Empty()) continue;
    const double a = static_cast<double>(in.w) * in.h;
    // The larger of the two shares counts, so a small item wholly inside a big one scores 1, not
    // its tiny share of the big one.
    worst = std::max(
        {worst, a / (static_cast<double>(r.w) * r.h), a / (static_cast<double>(ob.w) * ob.h)});
  }
  return worst;
}

Item* ThemeBuilder::Place(const std::string& kind, double x0, double x1, double b0, double b1,
                          double w, double h, double s0, double s1, const Rgb& c1, const Rgb& c2,
                          const Rgb& c3, int layer, double maxOverlap, int tries) {
  for (int t = 0; t < tries; ++t) {
    const double s = rng_.Range(s0, s1);
    const double x = rng_.Range(x0, x1), b = rng_.Range(b0, b1);
    Item probe;
    // Only position and size are needed for the bounds, with the centre computed as Add will do
    // it, so the tested box is the one placed.
    probe.x = x;
    probe.y = b - h * s / 2;
    probe.w = w * s;
    probe.h = h * s;
    if (Overlap(ItemBounds(probe), -1) > maxOverlap) continue;
    return &Add(kind, x, b, w * s, h * s, c1, c2, c3, layer);
  }
  return nullptr;
}

void ThemeBuilder::Optional(const std::string& kind, double x0, double x1, double b0, double b1,
                            double w, double h, const std::vector<Rgb>& colours, int layer, int n) {
  for (int i = 0; i < n; ++i)
    if (Item* it = Place(kind, x0, x1, b0, b1, w, h, 0.85, 1.1, Pick(colours), Pick(colours),
                         Pick(colours), layer, 0.08)) {
      // Hidden items still count in Overlap, so later placements leave their spot free. Fewer than
      // n may result when Place finds no room.
      it->optional = true;
      it->visible = false;
      it->flip = rng_.Chance(0.5);
    }
}

void ThemeBuilder::Row(int support, const std::vector<std::string>& kinds, double x0, double x1,
                       double top, double minH, double maxH, const std::vector<Rgb>& colours) {
  double x = x0 + rng_.Range(4, 20);
  // Copied before the loop, because Add may move the items; support must be a valid index.
  const double baseZ = scene_.items[static_cast<size_t>(support)].z;
  while (true) {
    const std::string& kind = rng_.Pick(kinds);
    const double h = rng_.Range(minH, maxH);
    const KindInfo* info = FindKind(kind);
    double hh = h;
    if (kind == "ruler") hh = h * 0.45;
    // aspect is height over width, so height 60 at aspect 1.5 gives 40, varied by 10% either way.
    const double w = hh / (info ? info->aspect : 1) * rng_.Range(0.9, 1.1);
    // The first item that would pass x1 ends the row; no narrower one is tried.
    if (x + w > x1) break;
    Item& it = Add(kind, x + w / 2, top, w, hh, Pick(colours), Pick(colours), Pick(colours), 1);
    if (kind == "apple") it.c1 = Pick({Hex(0xe8463c), Hex(0x8bc34a), Hex(0xffc93c)});
    it.haze = 0;
    it.support = support;
    // Replaces the z from Add so the item draws 1 to 2 above its support, whatever its own bottom
    // edge.
    it.z = baseZ + 1 + rng_.Unit();
    x += w + rng_.Range(14, 40);
  }
}

void VerticalGradient(Painter& p, double y0, double y1, double w, const Rgb& top,
                      const Rgb& bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  // The stops go to cairo directly, so the colours are graded here first.
  const Rgb t = p.Graded(top), b = p.Graded(bottom);
  cairo_pattern_add_color_stop_rgb(g, 0, t.r, t.g, t.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_rectangle(p.Cr(), 0, y0, w, y1 - y0);
  cairo_set_source(p.Cr(), g);
  cairo_fill(p.Cr());
  cairo_pattern_destroy(g);
}

void HillBand(Painter& p, double w, double h, double baseY, double amp, int bumps, uint32_t seed,
              const Rgb& fill, bool outline) {
  // A generator of its own keeps the hills identical each time the background is repainted.
  Rng r(seed);
  std::vector<Pt> pts;
  const int n = bumps * 2 + 1;
  // Even points are low and odd ones high. Three bumps give n = 7 and eight points, from 40 pixels
  // left of the picture to 40 right of it, so the side edges stay out of view.
  for (int i = 0; i <= n; ++i) {
    const double x = -40 + (w + 80) * i / n;
    const double y = baseY - (i % 2 ? amp * r.Range(0.6, 1.0) : amp * r.Range(0.0, 0.25));
    pts.push_back({x, y});
  }
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, -40, h + 10);
  cairo_line_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const double mx = (pts[i].x + pts[i + 1].x) / 2;
    // Both control points sit at the middle x with their end's height, so the curve is level at
    // each point and joins without a kink.
    cairo_curve_to(cr, mx, pts[i].y, mx, pts[i + 1].y, pts[i + 1].x, pts[i + 1].y);
  }
  cairo_line_to(cr, w + 40, h + 10);
  cairo_close_path(cr);
  if (outline)
    p.FillOutline(fill, 0.8);
  else
    p.Fill(fill);
}

void Band(Painter& p, double y, double w, double h, const Rgb& fill) {
  // Runs 2 pixels past the bottom so no seam shows there: y 500 in a height of 720 gives 222.
  p.Rect(0, y, w, h - y + 2);
  p.Fill(fill);
}

}  // namespace StageGen
