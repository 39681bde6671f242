// Underwater and outer-space themes.
#include <cmath>

#include "ThemeBuilder.h"
#include "Themes.h"

namespace StageGen {
namespace {

// Fills a Scene for an underwater or an outer-space stage from a numeric seed. Each builder
// creates a ThemeBuilder on the scene, sets the haze colour, stores a background painter, places
// the themed items, adds the optional ones and finally sets the accent palette. The painters do
// not draw while the scene is being built: they hold copies of the sizes, colours and seeds they
// need. Random values are drawn in sequence from one seeded generator, so adding, removing or
// reordering a draw changes what later draws give for the same seed.
const std::vector<Rgb> kFish = {Hex(0xffa94d), Hex(0xffd43b), Hex(0xff6b6b), Hex(0xf783ac),
                                Hex(0x69db7c), Hex(0x9775fa), Hex(0x4dabf7), Hex(0xff922b)};
const std::vector<Rgb> kCoral = {Hex(0xff8787), Hex(0xf783ac), Hex(0xffa94d), Hex(0xb197fc),
                                 Hex(0xffd8a8)};
const std::vector<Rgb> kSpace = {Hex(0xff8787), Hex(0xffd43b), Hex(0x69db7c), Hex(0x74c0fc),
                                 Hex(0xb197fc), Hex(0xffa94d), Hex(0x63e6be), Hex(0xf783ac)};

void Underwater(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  s.haze = Hex(0x4fb3d9);
  // Both seeds are drawn now and captured by value, so the background lambda gives the hills the
  // same seeds however often it is called.
  const uint32_t h1 = r.Seed32(), h2 = r.Seed32();
  s.background = [=](Painter& p) {
    VerticalGradient(p, 0, h, w, Hex(0x7fd6f0), Hex(0x2b7fbf));
    // Pale slanted beams at a fixed spacing of 230, whatever the scene width. For i = 0 the top
    // edge runs from x 120 to 190 and the bottom edge from -30 to 60, so the first beam leans past
    // the left border.
    for (int i = 0; i < 5; ++i) {
      const double x = 120 + i * 230;
      p.Poly({{x, 0}, {x + 70, 0}, {x - 60, h * 0.75}, {x - 150, h * 0.75}});
      p.Fill(Hex(0xffffff), 0.07);
    }
    // Painting order matters: the sandy band, based at 0.86 of the height, has to come after the
    // bluish one at 0.78 to cover its lower part.
    HillBand(p, w, h, h * 0.78, 30, 3, h1, Hex(0x7f9fbf), false);
    HillBand(p, w, h, h * 0.86, 18, 5, h2, Hex(0xf5dca0));
  };
  for (int i = 0; i < 3; ++i)
    b.Place("rock", 40, w - 40, h * 0.84, h * 0.9, 140, 80, 0.8, 1.2, Hex(0x8a94a8), Hex(0xffffff),
            Hex(0xffffff), 1, 0.2);
  for (int i = 0; i < 5; ++i)
    b.Place("seaweed", 20, w - 20, h * 0.86, h * 0.99, 90, 200, 0.8, 1.2, Hex(0x40c057),
            Hex(0xffffff), Hex(0xffffff), 1, 0.2);
  for (int i = 0; i < 4; ++i)
    b.Place("coral", 20, w - 20, h * 0.88, h * 0.99, 110, 130, 0.8, 1.2, b.Pick(kCoral),
            Hex(0xffffff), Hex(0xffffff), 2, 0.2);
  b.Place("chest", 80, w - 80, h * 0.9, h * 0.98, 130, 100, 0.9, 1.1, Hex(0xa8703c), Hex(0xffd43b),
          Hex(0xffffff), 2, 0.1);
  // The tilt is drawn only if the chance succeeds and Place returns an item, since Place can
  // return null.
  if (r.Chance(0.6))
    if (Item* a = b.Place("anchor", 60, w - 60, h * 0.92, h * 0.99, 80, 110, 0.9, 1.1,
                          Hex(0x868e96), Hex(0xffffff), Hex(0xffffff), 2, 0.1))
      a->rot = r.Range(-25, 25);
  for (int i = 0; i < 5; ++i)
    if (Item* st = b.Place(r.Chance(0.5) ? "starfish" : "shell", 30, w - 30, h * 0.9, h * 0.99, 50,
                           46, 0.8, 1.2, b.Pick(kCoral), Hex(0xffffff), Hex(0xffffff), 2, 0.1))
      st->rot = r.Range(-30, 30);
  b.Place("crab", 30, w - 30, h * 0.9, h * 0.99, 80, 60, 0.9, 1.1, Hex(0xff6b6b), Hex(0xffffff),
          Hex(0xffffff), 2, 0.1);
  if (Item* t = b.Place("turtle", 80, w - 80, h * 0.35, h * 0.7, 150, 100, 0.9, 1.1, Hex(0x8fd16a),
                        Hex(0xb5e48c), Hex(0xffffff), 2, 0.05)) {
    t->flip = r.Chance(0.5);
    // Swimming creatures clear this flag after placement; items resting on the sea bed keep what
    // Place gave them.
    t->groundAnchored = false;
  }
  if (r.Chance(0.6))
    if (Item* o = b.Place("octopus", 80, w - 80, h * 0.7, h * 0.9, 120, 120, 0.9, 1.1,
                          b.Pick({Hex(0xf783ac), Hex(0xb197fc), Hex(0xff8787)}), b.Pick(kFish),
                          Hex(0xffffff), 2, 0.1))
      o->groundAnchored = false;
  for (int i = 0; i < 2; ++i)
    if (Item* j = b.Place("jellyfish", 60, w - 60, 120, h * 0.5, 80, 110, 0.85, 1.1,
                          b.Pick({Hex(0xf3d9fa), Hex(0xffc9c9), Hex(0xd0bfff)}), Hex(0xffffff),
                          Hex(0xffffff), 3, 0.05))
      j->groundAnchored = false;
  for (int i = 0; i < 12; ++i) {
    // The first four fish (i = 0 to 3) form a distant group, 70 by 46 with extra haze; the other
    // eight are 110 by 72 and keep their haze as placed.
    const bool far = i < 4;
    if (Item* f = b.Place("fish", 60, w - 60, 80, h * 0.8, far ? 70 : 110, far ? 46 : 72, 0.8, 1.15,
                          b.Pick(kFish), b.Pick(kFish), Hex(0xffffff), far ? 1 : 3, 0.05)) {
      f->flip = r.Chance(0.5);
      f->groundAnchored = false;
      if (far) f->haze = 0.3;
    }
  }
  for (int i = 0; i < 6; ++i)
    if (Item* bb = b.Place("bubbles", 40, w - 40, 60, h * 0.8, 40, 110, 0.8, 1.2, Hex(0xffffff),
                           Hex(0xffffff), Hex(0xffffff), 3, 0.05))
      bb->groundAnchored = false;
  b.Optional("fish", 60, w - 60, 80, h * 0.75, 100, 66, kFish, 3, 2);
  b.Optional("starfish", 30, w - 30, h * 0.9, h * 0.99, 46, 44, kCoral, 2, 1);
  // The Optional calls above hand back no item here, so their results are found through the
  // optional flag, and this loop must run after them. Starfish become ground anchored and the
  // optional fish do not; a new optional kind that sits on the ground must be added to the
  // comparison.
  for (auto& it : s.items)
    if (it.optional) it.groundAnchored = it.kind == "starfish";
  s.accentPalette = kFish;
}

void Space(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  s.haze = Hex(0x2a2f5a);
  const uint32_t st = r.Seed32(), h1 = r.Seed32();
  // Chosen once and shared by the hill band, the craters and the loose rocks, so that they stay in
  // matching tones.
  const Rgb ground = b.Pick({Hex(0xc8c2d8), Hex(0xe6c9a8), Hex(0xb8d8c8)});
  s.background = [=](Painter& p) {
    VerticalGradient(p, 0, h, w, Hex(0x1b1f4a), Hex(0x4a3a7a));
    // A fresh generator on each paint restarts the sequence, so the 90 background stars do not
    // move between redraws. They are only painted; the star items placed below are separate.
    Rng sr(st);
    for (int i = 0; i < 90; ++i) {
      p.Circle(sr.Range(0, w), sr.Range(0, h * 0.8), sr.Range(0.8, 2.2));
      p.Fill(Hex(0xffffff), sr.Range(0.5, 0.95));
    }
    HillBand(p, w, h, h * 0.82, 30, 4, h1, ground);
    // Craters reuse the hill seed through their own generator. Their centres lie between 0.87 and
    // 0.98 of the height, below the band's 0.82 base level, so they land on the ground.
    Rng cr(h1);
    for (int i = 0; i < 7; ++i) {
      p.Ellipse(cr.Range(0, w), cr.Range(h * 0.87, h * 0.98), cr.Range(20, 40), cr.Range(6, 10));
      p.Fill(Darken(ground, 0.12));
    }
  };
  for (int i = 0; i < 3; ++i)
    if (Item* pl = b.Place("planet", 80, w - 80, 120, h * 0.62, 190, 150, 0.7, 1.2, b.Pick(kSpace),
                           b.Pick(kSpace), Hex(0xffffff), 0, 0.05)) {
      // Assigned after Place returns, so it replaces any haze the item was given there.
      pl->haze = 0;
      pl->groundAnchored = false;
    }
  if (Item* m = b.Place("moon", 80, w - 80, 120, 300, 110, 110, 0.8, 1.1, Hex(0xf1f3f5),
                        Hex(0xffffff), Hex(0xffffff), 0, 0.05)) {
    m->haze = 0;
    m->groundAnchored = false;
  }
  for (int i = 0; i < 16; ++i)
    if (Item* sItem = b.Place("star", 30, w - 30, 30, h * 0.75, 34, 34, 0.7, 1.3,
                              b.Pick({Hex(0xffe066), Hex(0xfff9db), Hex(0xffc9de)}), Hex(0xffffff),
                              Hex(0xffffff), 1, 0.01)) {
      sItem->groundAnchored = false;
      sItem->haze = 0;
    }
  for (int i = 0; i < 2; ++i)
    if (Item* rk = b.Place("rocket", 80, w - 80, 150, h * 0.7, 80, 150, 0.85, 1.1,
                           b.Pick({Hex(0xf8f9fa), Hex(0xffe3e3)}), b.Pick(kSpace), Hex(0xffffff), 3,
                           0.05)) {
      rk->rot = r.Range(-35, 35);
      rk->groundAnchored = false;
    }
  if (Item* u = b.Place("ufo", 80, w - 80, 100, h * 0.6, 150, 100, 0.9, 1.1, b.Pick(kSpace),
                        b.Pick(kSpace), Hex(0xffffff), 3, 0.05))
    u->groundAnchored = false;
  if (Item* sat = b.Place("satellite", 80, w - 80, 100, h * 0.6, 130, 80, 0.9, 1.1, Hex(0xdee2e6),
                          Hex(0x4dabf7), Hex(0xffffff), 3, 0.05)) {
    sat->rot = r.Range(-30, 30);
    sat->groundAnchored = false;
  }
  for (int i = 0; i < 2; ++i)
    if (Item* c = b.Place("comet", 80, w - 80, 60, h * 0.5, 130, 50, 0.8, 1.1, Hex(0xfff3bf),
                          Hex(0xffc078), Hex(0xffffff), 3, 0.05)) {
      c->flip = r.Chance(0.5);
      c->rot = r.Range(-20, 20);
      c->groundAnchored = false;
    }
  for (int i = 0; i < 6; ++i)
    if (Item* a = b.Place("asteroid", 40, w - 40, 80, h * 0.7, 60, 50, 0.7, 1.3,
                          b.Pick({Hex(0xa89f91), Hex(0x9a8c98), Hex(0xb5a48c)}), Hex(0xffffff),
                          Hex(0xffffff), 3, 0.05))
      a->groundAnchored = false;
  // Unlike the floating items above, the astronaut, aliens and rocks keep their anchoring from
  // Place and use y ranges starting at 0.85 of the height or lower, over the ground band.
  if (Item* as = b.Place("astronaut", 60, w - 60, h * 0.85, h * 0.97, 100, 140, 0.9, 1.1,
                         b.Pick(kSpace), Hex(0x4dabf7), Hex(0xffffff), 2, 0.1))
    as->flip = r.Chance(0.5);
  for (int i = 0; i < 2; ++i)
    b.Place("alien", 60, w - 60, h * 0.88, h * 0.99, 80, 100, 0.85, 1.1,
            b.Pick({Hex(0x8ce99a), Hex(0xb197fc), Hex(0x66d9e8)}), b.Pick(kSpace), Hex(0xffffff), 2,
            0.1);
  for (int i = 0; i < 3; ++i)
    b.Place("rock", 30, w - 30, h * 0.86, h, 70, 40, 0.8, 1.2, Darken(ground, 0.2), Hex(0xffffff),
            Hex(0xffffff), 2, 0.1);
  b.Optional("star", 30, w - 30, 30, h * 0.7, 32, 32, {Hex(0xffe066)}, 1, 2);
  b.Optional("asteroid", 40, w - 40, 80, h * 0.7, 56, 46, {Hex(0xa89f91)}, 3, 1);
  // Both optional kinds here float, so no test on kind is needed as in the underwater theme. An
  // optional ground item added later would also lose its anchoring and haze in this loop.
  for (auto& it : s.items)
    if (it.optional) {
      it.groundAnchored = false;
      it.haze = 0;
    }
  s.accentPalette = kSpace;
}

}  // namespace

// The theme functions sit in an unnamed namespace and cannot be called from other source files;
// this wrapper and the next give them external entry points.
void BuildUnderwater(Scene& s, uint64_t seed) {
  Underwater(s, seed);
}
void BuildSpace(Scene& s, uint64_t seed) {
  Space(s, seed);
}

}  // namespace StageGen
