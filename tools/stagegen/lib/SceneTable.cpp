/*
 * Builds a scene from a layout table. BuildFromTable picks the backdrop first and then works
 * through the zones in table order, handing each to Scatter, Shelf or Backing by its type. These
 * steps share the builder's one generator, so an extra draw or a moved zone changes what follows
 * for the same seed. Items are added at once, while the backdrop is stored as a closure that runs
 * at render time. The zone functions set the fields those three read.
 */
#include "SceneTable.h"

#include <algorithm>
#include <cmath>

#include "Painter.h"
#include "ThemeBuilder.h"

namespace StageGen {
namespace {

// Four above the 30 visible objects that BuildStage demands, so a topped-up scene has some margin.
constexpr int kFillObjects = 34;

void RoomBackdrop(Painter& p, double w, double h, double floorY, const Rgb& wall, int pattern,
                  const Rgb& floor) {
  p.Rect(0, 0, w, floorY);
  p.Fill(wall);
  p.Rect(0, 0, w, floorY);
  p.PatternInPath(pattern, Darken(wall, 0.045), 0, 0, w, floorY, 44);
  p.Rect(0, floorY, w, h - floorY);
  p.Fill(floor);
  for (double y = floorY + 24; y < h; y += 30) p.Line(0, y, w, y, Darken(floor, 0.08), 2);
  // Runs from 14 pixels above the floor line to 2 below it, covering the seam between wall and
  // floor.
  p.Rect(0, floorY - 14, w, 16);
  p.FillOutline(Lighten(floor, 0.2), 0.7);
}

void LandBackdrop(Painter& p, double w, double h, double horizon, const Rgb& sky, const Rgb& ground,
                  bool hills, double road, uint32_t seed) {
  VerticalGradient(p, 0, horizon + 4, w, Lighten(sky, 0.05), Lighten(sky, 0.45));
  if (hills)
    HillBand(p, w, h, horizon + 6, h * 0.09, 3, seed, Mix(ground, Lighten(sky, 0.45), 0.45));
  HillBand(p, w, h, horizon + 40, h * 0.04, 4, seed ^ 0x51u, ground);
  if (road > 0) {
    // With road 0.8 and h 720 the middle is 576 and the strip spans 522 to 630. It overshoots the
    // sides by 10 to keep its end outlines out of the picture.
    const double y = road * h, half = h * 0.075;
    p.Rect(-10, y - half, w + 20, 2 * half);
    p.FillOutline(Hex(0x6c6f7d), 0.8);
    for (double x = 20; x < w; x += 120) {
      p.Rect(x, y - 3, 60, 6);
      p.Fill(Hex(0xf8f9fa));
    }
  }
}

void ShoreBackdrop(Painter& p, double w, double h, double horizon, const Rgb& sky, const Rgb& sand,
                   uint32_t seed) {
  VerticalGradient(p, 0, horizon + 4, w, Lighten(sky, 0.05), Lighten(sky, 0.45));
  // At h 720 and horizon 300 the sea line is 372: water reaches 392 and the sand band is set at
  // 390, overlapping it slightly.
  const double sea = horizon + h * 0.1;
  VerticalGradient(p, horizon, sea + 20, w, Hex(0x4dabf7), Hex(0x74c0fc));
  // Seeded afresh on each call, so drawing the second copy or redrawing a small area puts the
  // waves in the same places. The sea and space painters depend on this too.
  Rng r(seed);
  for (int i = 0; i < 7; ++i) {
    const double x = r.Range(0, w), y = r.Range(horizon + 8, sea - 6);
    p.Line(x, y, x + r.Range(30, 70), y, Hex(0xe7f5ff), 3);
  }
  HillBand(p, w, h, sea + 18, h * 0.025, 5, seed ^ 0x91u, sand);
}

void SeaBackdrop(Painter& p, double w, double h, double floorY, const Rgb& water, const Rgb& sand,
                 uint32_t seed) {
  VerticalGradient(p, 0, h, w, Lighten(water, 0.35), Darken(water, 0.12));
  Rng r(seed);
  for (int i = 0; i < 4; ++i) {
    const double x = r.Range(0, w);
    p.Poly({{x - 30, 0}, {x + 30, 0}, {x + 160, floorY}, {x + 60, floorY}});
    p.Fill(Hex(0xffffff), 0.07);
  }
  HillBand(p, w, h, floorY, h * 0.05, 4, seed ^ 0x77u, sand);
}

void SpaceBackdrop(Painter& p, double w, double h, double groundY, const Rgb& night,
                   const Rgb& ground, uint32_t seed) {
  VerticalGradient(p, 0, h, w, Darken(night, 0.25), Lighten(night, 0.12));
  Rng r(seed);
  for (int i = 0; i < 90; ++i) {
    p.Circle(r.Range(0, w), r.Range(0, groundY), r.Range(0.8, 2.2));
    p.Fill(Hex(0xfffbe6), r.Range(0.5, 0.95));
  }
  // A line at or below the picture's bottom edge leaves stars over the full height and no ground.
  if (groundY < h) HillBand(p, w, h, groundY, h * 0.05, 3, seed ^ 0x33u, ground);
}

const Rgb& PickOr(Rng& r, const std::vector<Rgb>& own, const std::vector<Rgb>& fallback) {
  // One pick is made either way; the fallback must hold a colour whenever a slot's own list is
  // empty.
  return r.Pick(own.empty() ? fallback : own);
}

double AspectOf(const char* kind) {
  const KindInfo* k = FindKind(kind);
  return k ? k->aspect : 1;
}

void Scatter(ThemeBuilder& b, const Zone& z, const std::vector<Rgb>& palette) {
  Rng& r = b.R();
  const double W = b.W(), H = b.H();
  auto place = [&](double overlap) -> Item* {
    const Slot& s = r.Pick(z.slots);
    const Rgb c1 = PickOr(r, s.c1, palette), c2 = PickOr(r, s.c2, palette),
              c3 = PickOr(r, s.c3, palette);
    Item* it = b.Place(s.kind, z.x0 * W, z.x1 * W, z.y0 * H, z.y1 * H, s.width,
                       s.width * AspectOf(s.kind), z.s0, z.s1, c1, c2, c3, z.layer, overlap);
    // No room was found. The slot and colour picks are already spent, and the try is not repeated,
    // so a zone may end up with fewer than count objects.
    if (!it) return nullptr;
    it->flip = r.Chance(0.5);
    if (!z.haze) it->haze = 0;
    if (z.air) it->groundAnchored = false;
    it->diffable = z.diffable;
    return it;
  };
  for (int i = 0; i < z.count; ++i) place(z.overlap);
  for (int i = 0; i < z.hidden; ++i)
    if (Item* it = place(0.08)) {
      // Hidden objects are placed after the zone's visible ones, under a fixed overlap limit of
      // 0.08 instead of the zone's. CountVisibleObjects passes over them.
      it->optional = true;
      it->visible = false;
    }
}

void Shelf(ThemeBuilder& b, const Zone& z, const std::vector<Rgb>& palette) {
  Rng& r = b.R();
  const double W = b.W(), H = b.H();
  const double x0 = z.x0 * W, x1 = z.x1 * W, bottom = r.Range(z.y0, z.y1) * H;
  Item& plank = b.Add(z.plank, (x0 + x1) / 2, bottom, x1 - x0, z.plankHeight, z.plankColour,
                      Darken(z.plankColour, 0.1), Lighten(z.plankColour, 0.2), z.layer);
  plank.variant = z.plankHeight < 30 ? 1 : 0;
  plank.diffable = false;
  plank.count = 0;
  if (!z.haze) plank.haze = 0;
  const int support = static_cast<int>(b.S().items.size()) - 1;
  // Copied out before the next Add, which may move the items and invalidate `plank`. With bottom
  // 400 and height 18, top is 385, so objects sink 3 pixels into the plank and show no gap.
  const double baseZ = plank.z, top = bottom - z.plankHeight + 3, hz = plank.haze;
  double x = x0 + r.Range(6, 24);
  while (true) {
    const Slot& s = r.Pick(z.slots);
    const double w = s.width * r.Range(z.s0, z.s1), h = w * AspectOf(s.kind);
    // The first pick that does not fit ends the row, even if a narrower slot would have. With x1 =
    // 400, a width of 80 at x = 320 reaches past 396 and stops. The zone's count plays no part
    // here.
    if (x + w > x1 - 4) break;
    const Rgb c1 = PickOr(r, s.c1, palette), c2 = PickOr(r, s.c2, palette),
              c3 = PickOr(r, s.c3, palette);
    Item& it = b.Add(s.kind, x + w / 2, top, w, h, c1, c2, c3, z.layer);
    it.support = support;
    it.haze = hz;
    it.flip = r.Chance(0.5);
    it.z = baseZ + 1 + r.Unit();
    x += w + r.Range(12, 38);
  }
}

void Backing(ThemeBuilder& b, const Zone& z, const std::vector<Rgb>& palette) {
  Rng& r = b.R();
  const double W = b.W(), H = b.H();
  const Slot& s = r.Pick(z.slots);
  // Sized from the area alone; the slot's width and the kind's aspect are not used, which is why
  // Back can pass a width of 0.
  Item& it =
      b.Add(s.kind, (z.x0 + z.x1) / 2 * W, z.y1 * H, (z.x1 - z.x0) * W, (z.y1 - z.y0) * H,
            PickOr(r, s.c1, palette), PickOr(r, s.c2, palette), PickOr(r, s.c3, palette), z.layer);
  it.diffable = false;
  it.z -= 5000;
  if (!z.haze) it.haze = 0;
}

// A zone of `slots` over the picture's share x0..x1, y0..y1.
Zone Area(std::vector<Slot> slots, double x0, double x1, double y0, double y1) {
  Zone z;
  z.slots = std::move(slots);
  z.x0 = x0;
  z.x1 = x1;
  z.y0 = y0;
  z.y1 = y1;
  return z;
}

}  // namespace

// Things that hang on a wall.
Zone WallDecor(std::vector<Slot> slots, double x0, double x1, double y0, double y1, int count,
               int hidden) {
  Zone z = Area(std::move(slots), x0, x1, y0, y1);
  z.count = count;
  // The far layer sets the depth; switching haze off then keeps the colours at full strength.
  z.layer = 0;
  z.haze = false;
  z.overlap = 0.02;
  z.s0 = 0.8;
  z.s1 = 1.2;
  z.hidden = hidden;
  return z;
}

Zone Floor(std::vector<Slot> slots, double x0, double x1, double y0, double y1, int count,
           int layer, int hidden) {
  Zone z = Area(std::move(slots), x0, x1, y0, y1);
  z.count = count;
  z.layer = layer;
  z.hidden = hidden;
  return z;
}

Zone Plank(std::vector<Slot> slots, double x0, double x1, double y0, double y1, const char* kind,
           double height, int layer, Rgb colour) {
  Zone z = Area(std::move(slots), x0, x1, y0, y1);
  z.type = ZoneType::Shelf;
  z.plank = kind;
  z.plankHeight = height;
  z.layer = layer;
  z.plankColour = colour;
  z.haze = false;
  return z;
}

Zone Back(const char* kind, double x0, double x1, double y0, double y1, std::vector<Rgb> c1,
          int layer) {
  Zone z = Area({{kind, 0, std::move(c1), {Hex(0xffd43b)}, {Hex(0xffffff)}}}, x0, x1, y0, y1);
  z.type = ZoneType::Backing;
  z.layer = layer;
  z.haze = false;
  return z;
}

Zone Sky(std::vector<Slot> slots, double x0, double x1, double y0, double y1, int count,
         int hidden) {
  Zone z = Floor(std::move(slots), x0, x1, y0, y1, count, 3, hidden);
  z.overlap = 0.05;
  z.air = true;
  return z;
}

void BuildFromTable(const Layout& layout, const std::vector<Rgb>& palette, Scene& scene,
                    uint64_t seed) {
  ThemeBuilder b(scene, seed);
  Rng& r = b.R();
  const Backdrop& bd = layout.backdrop;
  const double w = scene.width, h = scene.height;
  const double line = r.Range(bd.line0, bd.line1) * h;
  // An empty list takes its fixed colour without drawing from the generator, so filling one in
  // shifts the later picks of that layout.
  const Rgb upper = bd.upper.empty() ? Hex(0xe7f1ff) : r.Pick(bd.upper);
  const Rgb lower = bd.lower.empty() ? Hex(0xc8a27a) : r.Pick(bd.lower);
  const uint32_t bseed = r.Seed32();
  switch (bd.type) {
    case BackdropType::Room: {
      const int pattern = bd.pattern;
      scene.haze = upper;
      // Captures copies, because the closure outlives this call and its locals.
      scene.background = [=](Painter& p) { RoomBackdrop(p, w, h, line, upper, pattern, lower); };
      break;
    }
    case BackdropType::Land: {
      const bool hills = bd.hills;
      const double road = bd.road;
      // Matches the lower sky colour in LandBackdrop. The renderer fills the frame with haze
      // first, so a strip left bare between sky and ground blends in.
      scene.haze = Lighten(upper, 0.45);
      scene.background = [=](Painter& p) {
        LandBackdrop(p, w, h, line, upper, lower, hills, road, bseed);
      };
      break;
    }
    case BackdropType::Shore:
      scene.haze = Lighten(upper, 0.45);
      scene.background = [=](Painter& p) { ShoreBackdrop(p, w, h, line, upper, lower, bseed); };
      break;
    case BackdropType::Sea:
      scene.haze = upper;
      scene.background = [=](Painter& p) { SeaBackdrop(p, w, h, line, upper, lower, bseed); };
      break;
    case BackdropType::Space:
      scene.haze = Darken(upper, 0.1);
      scene.background = [=](Painter& p) { SpaceBackdrop(p, w, h, line, upper, lower, bseed); };
      break;
  }
  for (const Zone& z : layout.zones) {
    if (z.slots.empty()) continue;
    switch (z.type) {
      case ZoneType::Scatter:
        Scatter(b, z, palette);
        break;
      case ZoneType::Shelf:
        Shelf(b, z, palette);
        break;
      case ZoneType::Backing:
        Backing(b, z, palette);
        break;
    }
  }
  // A table gives each zone's share; a scene that came out sparse (big objects, tight spots)
  // is topped up from its scattered zones, so every picture holds enough to search.
  for (int pass = 0; pass < 3 && CountVisibleObjects(scene) < kFillObjects; ++pass)
    for (const Zone& z : layout.zones)
      if (z.type == ZoneType::Scatter && z.count > 1 && !z.slots.empty()) {
        // Zones asking for a single object are left alone, so a lone sun stays alone. A zone of 5
        // tries 2 more per pass, at most 6 over three passes. The total is checked only between
        // passes, so a started pass visits all the eligible zones.
        Zone more = z;
        more.hidden = 0;
        more.count = std::max(1, z.count / 2);
        Scatter(b, more, palette);
      }
  scene.accentPalette = palette;
  scene.diffsPerKind = 1;
}

}  // namespace StageGen
