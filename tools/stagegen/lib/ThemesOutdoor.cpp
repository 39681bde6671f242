// Outdoor themes: meadow, beach, street, farm, winter village, market, forest camp.
#include <cmath>

#include "ThemeBuilder.h"
#include "Themes.h"

namespace StageGen {
namespace {

const std::vector<Rgb> kBright = {Hex(0xff6b6b), Hex(0xffa94d), Hex(0xffd43b), Hex(0x69db7c),
                                  Hex(0x4dabf7), Hex(0x9775fa), Hex(0xf783ac), Hex(0x3bc9db)};
const std::vector<Rgb> kFlowers = {Hex(0xff6b8b), Hex(0xffd43b), Hex(0xb197fc), Hex(0xff922b),
                                   Hex(0xfaf5ff), Hex(0x74c0fc), Hex(0xf06595)};
const std::vector<Rgb> kGreens = {Hex(0x5cb85c), Hex(0x4caf50), Hex(0x74c365), Hex(0x3f9e4d)};
// Bushes sit on the hills: darker greens keep them apart from the grass.
const std::vector<Rgb> kBushGreens = {Hex(0x3f9e4d), Hex(0x2f8a46), Hex(0x4c9a3b), Hex(0x358f5a)};
const Rgb kTrunk = Hex(0x9a6a42);

// The sky of an open-air stage: clear, late afternoon or soft and hazy. Colours top and bottom.
struct Sky {
  Rgb top, bottom;
};
// One draw picks among the theme's own clear sky and three shared ones. The range 0 to 3 has to
// grow with the array, or an added sky would not come up.
Sky PickSky(Rng& r, const Sky& clear) {
  const Sky skies[] = {clear,
                       {Hex(0x9bb8f0), Hex(0xffd6b0)},
                       {Hex(0xb8d4ec), Hex(0xf1f4f8)},
                       {Hex(0x6fc3f5), Hex(0xc7f0e8)}};
  return skies[r.Int(0, 3)];
}

void SkyAndSun(ThemeBuilder& b, bool sun) {
  Rng& r = b.R();
  if (sun) {
    Item& s = b.Add("sun", r.Chance(0.5) ? r.Range(90, 220) : b.W() - r.Range(90, 220),
                    r.Range(150, 190), 130, 130, Hex(0xffd43b), Hex(0xffa94d), Hex(0xffffff), 0);
    // The sun keeps its full colour while the clouds below get a trace of haze. Both are marked as
    // not standing on the ground.
    s.haze = 0;
    s.groundAnchored = false;
  }
  for (int i = 0; i < 4; ++i) {
    if (Item* c = b.Place("cloud", 60, b.W() - 60, 60, 170, 150, 70, 0.7, 1.25, Hex(0xffffff),
                          Hex(0xffffff), Hex(0xffffff), 0, 0.02)) {
      c->haze = 0.05;
      c->groundAnchored = false;
    }
  }
}

// Tries n birds with bottom edges between y0 and y1 and skips those that find no room. With
// optional set they are hidden at first, as with ThemeBuilder::Optional, but here they also get a
// facing and are marked as flying.
void Birds(ThemeBuilder& b, int n, double y0, double y1, bool optional) {
  for (int i = 0; i < n; ++i) {
    if (Item* it = b.Place("bird", 60, b.W() - 60, y0, y1, 56, 44, 0.8, 1.1, b.Pick(kBright),
                           b.Pick(kBright), Hex(0xffffff), 3, 0.05)) {
      // This is drawn only for a bird that was placed, so a failed Place also changes the numbers
      // that later code gets. The outcome still depends on the seed alone.
      it->flip = b.R().Chance(0.5);
      it->groundAnchored = false;
      if (optional) {
        it->optional = true;
        it->visible = false;
      }
    }
  }
}

// Works from far to near: painted hills, small trees, middle-distance trees and bushes, then
// flowers and animals. Place looks for free room, so what comes earlier gets the better choice and
// what comes late may be dropped. Hidden extras are placed near the end, when the visible things
// have taken their spots.
void Meadow(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  const Sky sky = PickSky(r, {Hex(0x8fd3ff), Hex(0xd8f1ff)});
  // The haze colour follows the sky that was picked, so the two stay matched whichever it is.
  s.haze = sky.bottom;
  // The hill seeds are drawn once here and copied into the lambda. Painting the background again
  // then gives the same hills and uses up nothing from the generator.
  const uint32_t h1 = r.Seed32(), h2 = r.Seed32(), h3 = r.Seed32();
  const Rgb far = Hex(0xa8dba0), mid = Hex(0x8fd17e), nearC = Hex(0x7cc66b);
  // Rolling or steep hills, a few or many, and now and then a pond in the middle distance.
  const double amp = r.Range(0.6, 1.5);
  const int bumps = r.Int(2, 5);
  const bool pond = r.Chance(0.4);
  // Position and width are drawn whether or not there is a pond, so the choice alone does not
  // shift the numbers used for the rest of the scene.
  const double pondX = r.Range(w * 0.2, w * 0.8), pondW = r.Range(160, 260);
  // Painted back to front, since later bands cover earlier ones. The pond goes between the middle
  // and the near hill: it lies on the first, and the second is painted over whatever part of it
  // that hill reaches.
  s.background = [=](Painter& p) {
    VerticalGradient(p, 0, h * 0.6, w, sky.top, sky.bottom);
    HillBand(p, w, h, h * 0.42, 70 * amp, bumps, h1, far);
    HillBand(p, w, h, h * 0.55, 50 * amp, bumps + 1, h2, mid);
    if (pond) {
      p.Ellipse(pondX, h * 0.64, pondW, 34);
      p.FillOutline(Hex(0x74c0fc));
    }
    HillBand(p, w, h, h * 0.7, 30, 5, h3, nearC);
  };
  SkyAndSun(b, true);
  // Far: small trees along the first hills.
  for (int i = 0; i < 6; ++i)
    b.Place(r.Chance(0.5) ? "tree" : "pine", 30, w - 30, h * 0.44, h * 0.5, 60, 85, 0.8, 1.1,
            b.Pick(kGreens), kTrunk, Hex(0xff6b6b), 0, 0.2);
  // When the chance fails no windmill is placed and none of its draws are made, so the rest of the
  // scene differs as well.
  if (r.Chance(0.6))
    b.Place("windmill", 100, w - 100, h * 0.5, h * 0.54, 90, 150, 0.9, 1.1, Hex(0xf8f0e0),
            Hex(0xe8590c), Hex(0xffffff), 0, 0.1);
  // Middle: trees, bushes, fence, beehive.
  for (int i = 0; i < 4; ++i)
    if (Item* t =
            b.Place("tree", 60, w - 60, h * 0.6, h * 0.68, 150, 190, 0.85, 1.15, b.Pick(kGreens),
                    kTrunk, b.Pick({Hex(0xff4d4d), Hex(0xffa94d), Hex(0xffd43b)}), 1, 0.15))
      t->count = r.Int(2, 6);
  // Bushes may cover up to a fifth of a neighbour, which lets them form clumps where the trees
  // leave little room.
  for (int i = 0; i < 4; ++i)
    b.Place("bush", 40, w - 40, h * 0.66, h * 0.72, 110, 70, 0.8, 1.2, b.Pick(kBushGreens), kTrunk,
            b.Pick({Hex(0xff6b8b), Hex(0x9775fa), Hex(0xff4d4d)}), 1, 0.2);
  b.Place("fence", 120, w - 120, h * 0.72, h * 0.74, 230, 70, 0.9, 1.1, Hex(0xfff4e0),
          Hex(0xffffff), Hex(0xffffff), 1, 0.25);
  if (r.Chance(0.5))
    b.Place("beehive", 60, w - 60, h * 0.7, h * 0.74, 60, 70, 0.9, 1.1, Hex(0xffc94d),
            Hex(0xffffff), Hex(0xffffff), 1, 0.15);
  // Near: flowers, mushrooms, animals.
  for (int i = 0; i < 11; ++i) {
    // The kind has to be settled before the call because the size depends on it: a tulip is 36 by
    // 70 and other flowers are 54 by 80, before the random scale.
    const bool tulip = r.Chance(0.35);
    b.Place(tulip ? "tulip" : "flower", 20, w - 20, h * 0.8, h * 0.98, tulip ? 36 : 54,
            tulip ? 70 : 80, 0.8, 1.25, b.Pick(kFlowers), Hex(0xffd43b), Hex(0xffffff), 2, 0.12);
  }
  for (int i = 0; i < 3; ++i)
    b.Place("mushroom", 20, w - 20, h * 0.82, h * 0.98, 60, 60, 0.8, 1.2,
            b.Pick({Hex(0xff5c5c), Hex(0xffa94d), Hex(0xb197fc)}), Hex(0xfff4e0), Hex(0xffffff), 2,
            0.12);
  for (const char* animal : {"bunny", "snail", "ladybug", "bunny"}) {
    // The list holds plain character pointers, so one side is made a std::string to compare the
    // text and not the addresses. The result selects both the size and the colours.
    const bool big = std::string(animal) == "bunny";
    if (Item* a = b.Place(
            animal, 40, w - 40, h * 0.78, h * 0.96, big ? 90 : 70, big ? 90 : 55, 0.85, 1.15,
            big ? b.Pick({Hex(0xfaf5ef), Hex(0xd8b48c), Hex(0xbfb2a4)}) : b.Pick(kBright),
            b.Pick(kBright), Hex(0xffffff), 2, 0.15))
      a->flip = r.Chance(0.5);
  }
  for (int i = 0; i < 3; ++i)
    if (Item* bf = b.Place("butterfly", 40, w - 40, h * 0.45, h * 0.75, 56, 46, 0.8, 1.2,
                           b.Pick(kFlowers), b.Pick(kBright), Hex(0xffffff), 3, 0.05)) {
      bf->rot = r.Range(-20, 20);
      bf->groundAnchored = false;
    }
  Birds(b, 2, 120, 260, false);
  // The overlap limit of 1.0 cannot be exceeded, so tufts may grow under and between everything
  // already placed.
  for (int i = 0; i < 14; ++i) {
    Item* g = b.Place("grass", 0, w, h * 0.76, h * 1.0, 40, 34, 0.8, 1.3, Hex(0x5cb85c),
                      Hex(0x5cb85c), Hex(0x5cb85c), 2, 1.0);
    if (g) {
      // Grass is filler and is kept out of the items that may carry a difference.
      g->diffable = false;
      g->z -= 5000;  // behind everything else in the near layer
    }
  }
  // These come after the visible flowers and butterflies, so they have to fit into what is left.
  // If there is no room, the scene simply has fewer candidates.
  b.Optional("flower", 30, w - 30, h * 0.8, h * 0.98, 54, 80, kFlowers, 2, 2);
  b.Optional("butterfly", 40, w - 40, h * 0.45, h * 0.7, 56, 46, kFlowers, 3, 1);
  Birds(b, 1, 100, 240, true);
  s.accentPalette = kBright;
}

// Two random heights divide the picture into sky, sea and sand, and the later ranges are measured
// from them: boats float between the two lines, palms and umbrellas start below the sand line and
// gulls stay above the sea line.
void Beach(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  const Sky sky = PickSky(r, {Hex(0x7cc8ff), Hex(0xdff3ff)});
  s.haze = sky.bottom;
  // The ranges do not meet, so the sea is at least a tenth of the height. The boats need sea + 30
  // to lie above sand - 20, which holds for pictures at least 500 high: at h = 800 the narrowest
  // case is 382 to 412.
  const double sea = h * r.Range(0.32, 0.44), sand = h * r.Range(0.54, 0.62);
  const uint32_t h1 = r.Seed32();
  s.background = [=](Painter& p) {
    VerticalGradient(p, 0, sea, w, sky.top, sky.bottom);
    Band(p, sea, w, h, Hex(0x3fb6e0));
    for (int i = 0; i < 4; ++i) {
      // Spreads four rows of waves over the water. With sea = 304 and sand = 464 the step is 140 /
      // 4 = 35, giving rows at 322, 357, 392 and 427, so the last one still ends above the sand.
      const double y = sea + 18 + i * (sand - sea - 20) / 4;
      cairo_new_path(p.Cr());
      // Arcs are 24 wide and repeat every 40. Odd rows are shifted by 20, half a step, and the
      // loop runs past the picture on both sides so that the shift leaves no bare edge.
      for (double x = -20; x < w + 40; x += 40) {
        // Each move starts a new piece of the path, so the arcs stay separate although one stroke
        // draws the whole row.
        cairo_move_to(p.Cr(), x + (i % 2) * 20, y);
        cairo_curve_to(p.Cr(), x + 8 + (i % 2) * 20, y - 6, x + 16 + (i % 2) * 20, y - 6,
                       x + 24 + (i % 2) * 20, y);
      }
      p.StrokeRound(Hex(0xbfeaff), 2.5);
    }
    HillBand(p, w, h, sand, 14, 3, h1, Hex(0xffe3a3));
    Band(p, sand + 40, w, h, Hex(0xffd98a));
    // This hill has the colour of the band before it and no outline, so the two read as one
    // stretch of darker sand with a wavy top.
    HillBand(p, w, h, sand + 50, 10, 4, h1 + 1, Hex(0xffd98a), false);
  };
  SkyAndSun(b, true);
  for (int i = 0; i < 3; ++i)
    if (Item* boat = b.Place("sailboat", 80, w - 80, sea + 30, sand - 20, 110, 120, 0.6, 1.0,
                             b.Pick(kBright), b.Pick({Hex(0xffffff), Hex(0xe8590c), Hex(0x845ef7)}),
                             b.Pick(kBright), 1, 0.05)) {
      boat->flip = r.Chance(0.5);
      // Replaces the haze that came with the boat's layer by a light fixed value.
      boat->haze = 0.1;
    }
  // The lighthouse stands near the left edge in this layout; the mirroring in BuildScene is what
  // brings it to the right in some stages.
  if (r.Chance(0.7))
    b.Place("lighthouse", 40, 140, sand - 10, sand, 90, 220, 0.9, 1.1,
            b.Pick({Hex(0xe03131), Hex(0x1c7ed6)}), Hex(0xffffff), Hex(0xffffff), 1, 0.1);
  for (int i = 0; i < 2; ++i)
    b.Place("palm", 40, w - 40, sand + 40, sand + 90, 190, 260, 0.85, 1.1, Hex(0x51cf66),
            Hex(0xc08a5a), Hex(0x8a5a34), 1, 0.15);
  // The large umbrellas come before the other near things on the sand, while there is still room
  // for them. Smaller toys and shells then fill the gaps.
  for (int i = 0; i < 4; ++i)
    b.Place("umbrella", 60, w - 60, sand + 60, h * 0.86, 160, 150, 0.85, 1.1, b.Pick(kBright),
            b.Pick(kBright), Hex(0xffffff), 2, 0.12);
  // Towels lie flat, so they are pushed back within the near layer and things standing close by
  // are drawn over them.
  for (int i = 0; i < 3; ++i)
    if (Item* t = b.Place("towel", 80, w - 80, sand + 90, h * 0.92, 150, 60, 0.9, 1.1,
                          b.Pick(kBright), Hex(0xffffff), Hex(0xffffff), 2, 0.1))
      t->z -= 3000;
  for (int i = 0; i < 2; ++i)
    b.Place("sandcastle", 60, w - 60, h * 0.8, h * 0.98, 150, 110, 0.85, 1.1, Hex(0xf2c46d),
            b.Pick(kBright), Hex(0xffffff), 2, 0.12);
  for (int i = 0; i < 3; ++i)
    b.Place("beachball", 40, w - 40, h * 0.75, h * 0.98, 64, 64, 0.8, 1.15, b.Pick(kBright),
            b.Pick(kBright), b.Pick(kBright), 2, 0.12);
  for (int i = 0; i < 2; ++i)
    if (Item* k = b.Place("bucket", 40, w - 40, h * 0.78, h * 0.98, 60, 66, 0.9, 1.1,
                          b.Pick(kBright), b.Pick(kBright), Hex(0xffffff), 2, 0.12))
      k->flip = r.Chance(0.5);
  // The kind is drawn afresh for each of the four, so shells and starfish mix in varying shares.
  // The small turn is set only for those that found a place.
  for (int i = 0; i < 4; ++i)
    if (Item* sh =
            b.Place(r.Chance(0.5) ? "shell" : "starfish", 30, w - 30, h * 0.8, h * 0.99, 46, 42,
                    0.8, 1.2, b.Pick({Hex(0xff8787), Hex(0xffa94d), Hex(0xf783ac), Hex(0xfcc2d7)}),
                    Hex(0xffffff), Hex(0xffffff), 2, 0.1))
      sh->rot = r.Range(-25, 25);
  for (int i = 0; i < 2; ++i)
    b.Place("crab", 40, w - 40, h * 0.75, h * 0.98, 80, 60, 0.85, 1.15,
            b.Pick({Hex(0xff6b6b), Hex(0xff922b)}), Hex(0xffffff), Hex(0xffffff), 2, 0.12);
  // Gulls need their own loop because Birds picks bright colours. Their lowest bottom edge is 30
  // above the sea line, which keeps them in the sky for each sea height drawn.
  for (int i = 0; i < 6; ++i)
    if (Item* gull = b.Place("bird", 60, w - 60, 90, sea - 30, 56, 40, 0.7, 1.0, Hex(0xf8f9fa),
                             Hex(0xced4da), Hex(0xffffff), 3, 0.05)) {
      gull->flip = r.Chance(0.5);
      gull->groundAnchored = false;
    }
  // A second, smaller set uses a band that starts as high as sand + 50 and so reaches the upper
  // beach, which the first set leaves empty.
  for (int i = 0; i < 3; ++i)
    b.Place(r.Chance(0.5) ? "shell" : "starfish", 30, w - 30, sand + 50, h * 0.99, 40, 38, 0.8, 1.2,
            b.Pick({Hex(0xff8787), Hex(0xffa94d), Hex(0xf783ac)}), Hex(0xffffff), Hex(0xffffff), 2,
            0.1);
  if (r.Chance(0.6))
    b.Place("kite", 200, w - 200, 150, sea - 20, 80, 150, 0.9, 1.1, b.Pick(kBright),
            b.Pick(kBright), Hex(0xffffff), 3, 0.05);
  // The hidden extras use the same height ranges as their visible kinds, so one that appears later
  // stands where such a thing belongs: a boat on the water, a ball on the sand.
  b.Optional("starfish", 30, w - 30, h * 0.8, h * 0.99, 46, 42, {Hex(0xff8787), Hex(0xffa94d)}, 2,
             1);
  b.Optional("beachball", 40, w - 40, h * 0.75, h * 0.98, 60, 60, kBright, 2, 1);
  b.Optional("sailboat", 80, w - 80, sea + 30, sand - 20, 90, 100, kBright, 1, 1);
  s.accentPalette = kBright;
}

// Builds the scene around two fixed lines, the top of the pavement and the top of the road. Houses
// stand on the first, street furniture and pets gather along the second, and cars drive below it.
// At h = 800 the lines are at 496 and 592.
void Street(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  s.haze = Hex(0xe3f2ff);
  const double walk = h * 0.62, road = h * 0.74;
  // The order matters here: the road covers the lower part of the pavement, and the kerb, from 6
  // above the road line to 2 below it, is painted last over the seam and the ends of the paving
  // lines.
  s.background = [=](Painter& p) {
    VerticalGradient(p, 0, walk, w, Hex(0x9bd4ff), Hex(0xe3f2ff));
    Band(p, walk, w, h, Hex(0xd9d2c5));
    for (double x = 0; x < w; x += 60) p.Line(x, walk, x - 10, road, Hex(0xc5bdae), 2);
    Band(p, road, w, h, Hex(0x6c6f7d));
    // Dashes are 60 long with 60 between them, starting 20 from the left edge.
    for (double x = 20; x < w; x += 120) {
      p.Rect(x, h * 0.87, 60, 8);
      p.Fill(Hex(0xfff3bf));
    }
    p.Rect(0, road - 6, w, 8);
    p.Fill(Hex(0xa8a29a));
  };
  SkyAndSun(b, r.Chance(0.5));
  const std::vector<Rgb> walls = {Hex(0xffd8a8), Hex(0xffc9c9), Hex(0xd0ebff),
                                  Hex(0xd3f9d8), Hex(0xfff3bf), Hex(0xe5dbff)};
  const std::vector<Rgb> roofs = {Hex(0xe8590c), Hex(0xc92a2a), Hex(0x5f3dc4), Hex(0x2b8a3e),
                                  Hex(0x1864ab)};
  // Houses are set side by side with Add, so no search for room is involved. The start may be up
  // to 20 off either way, and the last house may run past the right edge because only its left
  // side is tested.
  double x = r.Range(-20, 20);
  while (x < w) {
    // Drawn first because the width, height, kind and second colour depend on it.
    const bool shop = r.Chance(0.35);
    const double bw = shop ? r.Range(170, 210) : r.Range(150, 200);
    const double bh = shop ? r.Range(190, 230) : r.Range(220, 280);
    Item& it = b.Add(shop ? "shop" : "house", x + bw / 2, walk + 4, bw, bh, b.Pick(walls),
                     shop ? b.Pick(kBright) : b.Pick(roofs), b.Pick(roofs), 1);
    it.haze = 0.05;
    // Shops keep the count that Add drew for them; only houses have it narrowed to 2 to 4.
    if (!shop) it.count = r.Int(2, 4);
    // Moves on by the building's own width and a gap of 4 to 30, so neighbours do not touch: after
    // a house 160 wide at x = 0 with a gap of 10, the next starts at 170. The step is always
    // positive, which ends the loop.
    x += bw + r.Range(4, 30);
  }
  // The bottoms of the trees must fall within a strip just 20 deep, so the overlap limit is high;
  // a strict one would leave most tries without a spot.
  for (int i = 0; i < 3; ++i)
    b.Place("tree", 40, w - 40, walk + 10, walk + 30, 110, 170, 0.9, 1.1, b.Pick(kGreens), kTrunk,
            Hex(0xff6b6b), 2, 0.6);
  for (int i = 0; i < 4; ++i)
    b.Place("bush", 40, w - 40, walk + 6, walk + 14, 90, 55, 0.9, 1.1, b.Pick(kBushGreens), kTrunk,
            b.Pick(kFlowers), 2, 0.5);
  for (int i = 0; i < 2; ++i)
    b.Place("lamppost", 40, w - 40, road - 2, road + 2, 44, 200, 0.95, 1.05, Hex(0x495057),
            Hex(0xffffff), Hex(0xffffff), 2, 0.6);
  for (const char* k : {"bench", "mailbox", "hydrant", "trafficlight", "sign"}) {
    const bool big = std::string(k) == "bench";
    // There are three sizes: 130 by 70 for the bench, 50 by 120 for the traffic light and 50 by 80
    // for the rest. The bottom edge stays within 4 of the road line, so the pieces line up along
    // the kerb.
    b.Place(k, 40, w - 40, road - 4, road + 4, big ? 130 : 50,
            big ? 70 : (std::string(k) == "trafficlight" ? 120 : 80), 0.9, 1.1,
            b.Pick({Hex(0x1c7ed6), Hex(0xe03131), Hex(0xf59f00), Hex(0x2f9e44)}), Hex(0x495057),
            Hex(0xffffff), 2, 0.15);
  }
  // Cars stand between 0.86 and 0.99 of the height, well below the road line at 0.74, and their
  // low overlap limit keeps them apart.
  for (int i = 0; i < 3; ++i)
    if (Item* c = b.Place("car", 80, w - 80, h * 0.86, h * 0.99, 190, 95, 0.9, 1.1, b.Pick(kBright),
                          Hex(0xffffff), Hex(0xffffff), 2, 0.1))
      c->flip = r.Chance(0.5);
  for (const char* k : {"cat", "dog", "cat"})
    if (Item* a = b.Place(k, 40, w - 40, road - 2, road + 6, 70, 70, 0.9, 1.1,
                          b.Pick({Hex(0xffa94d), Hex(0x868e96), Hex(0xf8f0e3), Hex(0x5c4033)}),
                          Hex(0x5c4033), Hex(0xe03131), 2, 0.15))
      a->flip = r.Chance(0.5);
  if (Item* bl = b.Place("balloons", 60, w - 60, road - 10, road + 4, 90, 170, 0.9, 1.1,
                         b.Pick(kBright), b.Pick(kBright), b.Pick(kBright), 2, 0.2))
    bl->groundAnchored = true;
  Birds(b, 3, 60, 200, false);
  // The range ends 10 above the road, so flowers stay on the pavement: at h = 800 their bottoms
  // lie between 516 and 582.
  for (int i = 0; i < 4; ++i)
    b.Place("flower", 20, w - 20, walk + 20, road - 10, 36, 54, 0.9, 1.1, b.Pick(kFlowers),
            Hex(0xffd43b), Hex(0xffffff), 2, 0.6);
  for (int i = 0; i < 4; ++i)
    b.Place("plant", 30, w - 30, walk + 24, road - 6, 56, 80, 0.9, 1.1, Hex(0x51cf66),
            b.Pick(kBright), Hex(0xffffff), 2, 0.6);
  // A second group with a slightly higher range, which brings the street to at most six visible
  // birds.
  Birds(b, 3, 40, 160, false);
  if (r.Chance(0.7))
    b.Place("kite", 100, w - 100, 120, 240, 70, 130, 0.9, 1.1, b.Pick(kBright), b.Pick(kBright),
            Hex(0xffffff), 3, 0.05);
  // The hidden cat and balloons stand at the kerb like the visible ones. They are tried after the
  // whole street is filled, so one may find no room.
  b.Optional("cat", 40, w - 40, road - 2, road + 6, 66, 66, {Hex(0xffa94d), Hex(0x868e96)}, 2, 1);
  b.Optional("balloons", 60, w - 60, road - 10, road + 4, 80, 150, kBright, 2, 1);
  Birds(b, 1, 60, 200, true);
  s.accentPalette = kBright;
}

// Puts barn and silo down first at fixed distances from each other, then lets trees, fences and
// animals look for room around them. Large animals and the tractor come before chickens and
// pumpkins, because small things still fit when the near ground is crowded.
void Farm(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  s.haze = Hex(0xfff4dc);
  const uint32_t h1 = r.Seed32(), h2 = r.Seed32();
  s.background = [=](Painter& p) {
    VerticalGradient(p, 0, h * 0.55, w, Hex(0x99d8ff), Hex(0xfff4dc));
    HillBand(p, w, h, h * 0.45, 45, 3, h1, Hex(0xc9e6a0));
    // The offset of 3 gives this field a seed that differs from the hill behind it without another
    // draw.
    HillBand(p, w, h, h * 0.5, 30, 2, h1 + 3, Hex(0xf2d675));
    // The furrows climb to the right and spread slightly, with 12 between them on the left and 14
    // on the right. At h = 800 the first runs from 400 to 376 and the last from 460 to 446. The
    // near hill is painted afterwards and covers what it reaches.
    for (int i = 0; i < 6; ++i) p.Line(0, h * 0.5 + i * 12, w, h * 0.47 + i * 14, Hex(0xe0c060), 2);
    HillBand(p, w, h, h * 0.62, 20, 3, h2, Hex(0x94d27a));
  };
  SkyAndSun(b, true);
  // Keeps the barn 150 to 300 from one edge, which leaves the middle and the other side open for
  // the rest.
  const double bx = r.Chance(0.5) ? r.Range(150, 300) : w - r.Range(150, 300);
  b.Add("barn", bx, h * 0.64, 250, 230, b.Pick({Hex(0xe03131), Hex(0xc92a2a), Hex(0x1c7ed6)}),
        Hex(0xf1f3f5), Hex(0xffffff), 1);
  // The silo goes on the side of the barn that faces the middle of the picture. With half widths
  // of 125 and 40, the distance of 170 leaves 5 between them: a barn at 200 puts the silo at 370.
  b.Add("silo", bx + (bx < w / 2 ? 170 : -170), h * 0.64, 80, 220, Hex(0xced4da), Hex(0xe03131),
        Hex(0xffffff), 1)
      .count = r.Int(2, 5);
  if (r.Chance(0.6))
    b.Place("windmill", 60, w - 60, h * 0.5, h * 0.54, 90, 150, 0.9, 1.0, Hex(0xf8f0e0),
            Hex(0xe8590c), Hex(0xffffff), 0, 0.05);
  for (int i = 0; i < 3; ++i)
    b.Place("tree", 40, w - 40, h * 0.6, h * 0.66, 140, 180, 0.85, 1.1, b.Pick(kGreens), kTrunk,
            Hex(0xff4d4d), 1, 0.15);
  for (int i = 0; i < 3; ++i)
    b.Place("fence", 100, w - 100, h * 0.7, h * 0.74, 200, 60, 0.9, 1.1, Hex(0xfff4e0),
            Hex(0xffffff), Hex(0xffffff), 1, 0.1);
  for (int i = 0; i < 2; ++i)
    b.Place("haystack", 60, w - 60, h * 0.68, h * 0.78, 130, 100, 0.85, 1.1, Hex(0xf2c94c),
            Hex(0xffffff), Hex(0xffffff), 1, 0.15);
  if (Item* t = b.Place("tractor", 100, w - 100, h * 0.8, h * 0.9, 170, 130, 0.9, 1.05,
                        b.Pick({Hex(0x2f9e44), Hex(0xe03131), Hex(0x1c7ed6)}), Hex(0xffd43b),
                        Hex(0xffffff), 2, 0.12))
    t->flip = r.Chance(0.5);
  // The facing is set after placing because Place may return null; a cow that found no room is
  // just left out.
  for (int i = 0; i < 2; ++i)
    if (Item* c = b.Place("cow", 60, w - 60, h * 0.78, h * 0.95, 170, 120, 0.85, 1.05,
                          Hex(0xfaf7f2), Hex(0x343a40), Hex(0xffffff), 2, 0.12))
      c->flip = r.Chance(0.5);
  if (Item* pg = b.Place("pig", 60, w - 60, h * 0.8, h * 0.97, 120, 85, 0.9, 1.1, Hex(0xffb3c1),
                         Hex(0xffffff), Hex(0xffffff), 2, 0.12))
    pg->flip = r.Chance(0.5);
  for (int i = 0; i < 4; ++i)
    if (Item* c = b.Place("chicken", 30, w - 30, h * 0.8, h * 0.99, 64, 64, 0.85, 1.1,
                          b.Pick({Hex(0xffffff), Hex(0xf0b070), Hex(0xc07a4a)}), Hex(0xffffff),
                          Hex(0xffffff), 2, 0.1))
      c->flip = r.Chance(0.5);
  for (int i = 0; i < 4; ++i)
    b.Place("pumpkin", 30, w - 30, h * 0.82, h * 0.99, 70, 60, 0.8, 1.2, Hex(0xff922b),
            Hex(0xffffff), Hex(0xffffff), 2, 0.1);
  for (int i = 0; i < 4; ++i)
    b.Place("sunflower", 30, w - 30, h * 0.78, h * 0.95, 70, 150, 0.85, 1.1, Hex(0xffd43b),
            Hex(0x8a5a34), Hex(0xffffff), 2, 0.12);
  if (r.Chance(0.6))
    b.Place("scarecrow", 60, w - 60, h * 0.75, h * 0.9, 110, 170, 0.9, 1.05, b.Pick(kBright),
            Hex(0xd9a35a), Hex(0xffffff), 2, 0.15);
  Birds(b, 2, 60, 200, false);
  // As in the meadow, tufts may land anywhere in the near ground, are kept out of the differences
  // and are moved behind the other near things.
  for (int i = 0; i < 6; ++i)
    if (Item* g = b.Place("grass", 0, w, h * 0.76, h, 40, 34, 0.8, 1.3, Hex(0x5cb85c),
                          Hex(0x5cb85c), Hex(0x5cb85c), 2, 1.0)) {
      g->diffable = false;
      g->z -= 5000;
    }
  b.Optional("chicken", 30, w - 30, h * 0.82, h * 0.99, 60, 60, {Hex(0xffffff), Hex(0xf0b070)}, 2,
             1);
  b.Optional("pumpkin", 30, w - 30, h * 0.82, h * 0.99, 64, 56, {Hex(0xff922b)}, 2, 1);
  Birds(b, 1, 60, 200, true);
  s.accentPalette = kBright;
}

// Hills and snowfall are painted, while houses, pines and snowmen are items. The row of houses is
// set down by Add before the near things, and a single choice of gap decides between a closed
// street and scattered cottages.
void Winter(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  const Sky sky = PickSky(r, {Hex(0xa5c8f0), Hex(0xe7f0ff)});
  s.haze = sky.bottom;
  // The snowflakes get a seed of their own next to the two hill seeds, since they are painted by a
  // separate callback.
  const uint32_t h1 = r.Seed32(), h2 = r.Seed32(), flakes = r.Seed32();
  const double amp = r.Range(0.6, 1.6);
  const int bumps = r.Int(2, 5);
  s.background = [=](Painter& p) {
    VerticalGradient(p, 0, h * 0.6, w, sky.top, sky.bottom);
    HillBand(p, w, h, h * 0.45, 60 * amp, bumps, h1, Hex(0xf1f6ff));
    HillBand(p, w, h, h * 0.66, 30, 4, h2, Hex(0xfafcff));
  };
  s.foreground = [=](Painter& p) {
    // Starting a fresh generator from the stored seed on every call puts the 70 flakes in the same
    // spots each time the scene is painted. The builder's own generator no longer exists by then.
    Rng fr(flakes);
    for (int i = 0; i < 70; ++i) {
      p.Circle(fr.Range(0, w), fr.Range(0, h), fr.Range(1.5, 3.5));
      p.Fill(Hex(0xffffff), 0.85);
    }
  };
  // Clouds are placed here directly because SkyAndSun can add them without a sun but always in
  // white, with its own count and haze.
  for (int i = 0; i < 3; ++i)
    if (Item* c = b.Place("cloud", 60, w - 60, 60, 150, 150, 70, 0.7, 1.2, Hex(0xf8f9fa),
                          Hex(0xffffff), Hex(0xffffff), 0, 0.02))
      c->groundAnchored = false;
  for (int i = 0; i < 9; ++i)
    if (Item* t = b.Place("pine", 30, w - 30, h * 0.46, h * 0.52, 60, 95, 0.8, 1.1, Hex(0x2f9e70),
                          kTrunk, Hex(0xff6b6b), 0, 0.2)) {
      // Add draws variant and count at random, so both are set here to give the distant pines one
      // look. The near pines further down use the same variant but get a count from 0 to 5.
      t->variant = 1;
      t->count = 0;
    }
  const std::vector<Rgb> walls = {Hex(0xffc9a8), Hex(0xd0a878), Hex(0xc9d8ff), Hex(0xffe3e3),
                                  Hex(0xb0876a)};
  // A street of houses, or a few cottages with room between them.
  const double gapLo = r.Chance(0.5) ? 40 : 150, gapHi = gapLo + r.Range(80, 200);
  double x = r.Range(0, 160);
  // A house whose left side would fall within the last 100 of the width is left out, as little of
  // it would show. The first one starts anywhere from 0 to 160, which shifts the whole row.
  while (x < w - 100) {
    const double bw = r.Range(150, 190), bh = r.Range(190, 240);
    Item& it = b.Add("house", x + bw / 2, h * 0.68, bw, bh, b.Pick(walls), Hex(0xf8fbff),
                     b.Pick({Hex(0xc92a2a), Hex(0x2b8a3e), Hex(0x1864ab)}), 1);
    it.haze = 0.06;
    it.count = r.Int(2, 4);
    it.variant = 0;
    // The gap is 40 up to 120 to 240 for a street, or 150 up to 230 to 350 for cottages. The upper
    // end is drawn once per scene and the gap itself once per house.
    x += bw + r.Range(gapLo, gapHi);
  }
  for (int i = 0; i < 3; ++i)
    if (Item* t = b.Place("pine", 40, w - 40, h * 0.7, h * 0.8, 120, 190, 0.85, 1.1, Hex(0x2b8a5e),
                          kTrunk, b.Pick({Hex(0xff6b6b), Hex(0xffd43b), Hex(0x74c0fc)}), 2, 0.25)) {
      t->variant = 1;
      t->count = r.Int(0, 5);
    }
  for (int i = 0; i < 3; ++i)
    b.Place("snowman", 40, w - 40, h * 0.8, h * 0.97, 100, 150, 0.85, 1.1,
            b.Pick({Hex(0xe03131), Hex(0x1c7ed6), Hex(0x2f9e44), Hex(0xf59f00)}),
            b.Pick({Hex(0x343a40), Hex(0x862e9c), Hex(0xe03131)}), Hex(0xffffff), 2, 0.12);
  for (int i = 0; i < 2; ++i)
    b.Place("lamppost", 40, w - 40, h * 0.78, h * 0.82, 40, 180, 0.95, 1.05, Hex(0x343a40),
            Hex(0xffffff), Hex(0xffffff), 2, 0.2);
  // Sleds come before the seven presents, since they are twice as wide and harder to fit into the
  // same strip of snow.
  for (int i = 0; i < 2; ++i)
    if (Item* sl =
            b.Place("sled", 40, w - 40, h * 0.85, h * 0.99, 120, 60, 0.9, 1.1,
                    b.Pick({Hex(0xe03131), Hex(0x1c7ed6)}), Hex(0xffffff), Hex(0xffffff), 2, 0.12))
      sl->flip = r.Chance(0.5);
  for (int i = 0; i < 7; ++i)
    b.Place("present", 30, w - 30, h * 0.82, h * 0.99, 60, 60, 0.8, 1.2, b.Pick(kBright),
            b.Pick({Hex(0xffffff), Hex(0xffd43b), Hex(0xe03131)}), Hex(0xffffff), 2, 0.12);
  // These birds sit on the snow, so they use the near layer and keep their ground anchoring,
  // unlike those made by Birds.
  for (int i = 0; i < 5; ++i)
    if (Item* bd = b.Place("bird", 40, w - 40, h * 0.6, h * 0.95, 50, 40, 0.9, 1.1, Hex(0x8a5a44),
                           Hex(0x6a3a2a), Hex(0xffffff), 2, 0.1)) {
      bd->flip = r.Chance(0.5);
      bd->c2 = Hex(0xe8590c);
    }
  for (int i = 0; i < 3; ++i)
    b.Place("rock", 30, w - 30, h * 0.85, h, 60, 30, 0.8, 1.3, Hex(0xdbe4f0), Hex(0xffffff),
            Hex(0xffffff), 2, 0.1);
  // Up to two hidden presents, slightly smaller than the visible ones, go wherever the crowded
  // foreground still has room.
  b.Optional("present", 30, w - 30, h * 0.82, h * 0.99, 56, 56, kBright, 2, 2);
  s.accentPalette = kBright;
}

// Works from back to front: painted paving, a far row of houses, the stalls with their crates,
// then baskets and animals before them. The ground line is drawn first, and the stalls stand 20
// below it wherever it falls.
void Market(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  s.haze = Hex(0xfff0e0);
  const double ground = h * r.Range(0.66, 0.74);
  s.background = [=](Painter& p) {
    VerticalGradient(p, 0, ground, w, Hex(0xa3d8ff), Hex(0xfff0e0));
    Band(p, ground, w, h, Hex(0xe9d8c0));
    // Stones of 46 by 24 sit in cells of 50 by 28, which leaves joints of 4. Because y grows by
    // exactly 28, the quotient rises by one per row and the offset alternates: y = 550 gives 19
    // and an offset of 25, y = 578 gives 20 and none.
    for (double y = ground + 20; y < h; y += 28)
      for (double x = ((static_cast<int>(y) / 28) % 2) * 25; x < w; x += 50) {
        p.RoundRect(x + 2, y, 46, 24, 5);
        p.Fill(Hex(0xdcc6a8));
      }
  };
  SkyAndSun(b, r.Chance(0.6));
  const std::vector<Rgb> walls = {Hex(0xffd8a8), Hex(0xffc9c9), Hex(0xd0ebff), Hex(0xfff3bf)};
  // Houses are 180 wide while the step is 160 to 220, so neighbours overlap by up to 20 or stand
  // up to 40 apart. The step is drawn anew for each house.
  for (double x = r.Range(-40, 0); x < w; x += r.Range(160, 220)) {
    Item& it = b.Add("house", x + 90, h * 0.46, 180, 200, b.Pick(walls),
                     b.Pick({Hex(0xe8590c), Hex(0xc92a2a), Hex(0x5f3dc4)}), Hex(0x8a5a34), 0);
    it.count = r.Int(2, 4);
  }
  for (int i = 0; i < 2; ++i)
    if (Item* bu = b.Place("bunting", 120, w - 120, 150, 200, w * 0.5, 70, 0.9, 1.1,
                           b.Pick(kBright), b.Pick(kBright), b.Pick(kBright), 3, 0.1))
      bu->groundAnchored = false;
  // Two to four stalls of their own widths, spread with uneven gaps, so no two markets line up.
  const int stalls = r.Int(2, 4);
  std::vector<double> widths;
  double used = 0;
  for (int i = 0; i < stalls; ++i) {
    // These are relative widths. They are collected in a first pass because the share of each
    // stall depends on the sum of them.
    widths.push_back(r.Range(0.7, 1.3));
    used += widths.back();
  }
  // Two stalls get less of the picture than three or four, so that they are not stretched across
  // nearly the whole width.
  const double room = w * (stalls == 2 ? r.Range(0.62, 0.8) : r.Range(0.84, 0.94));
  // Whatever width is left over is split at random between the left and right side.
  double x = (w - room) * r.Unit();
  const std::vector<Rgb> fruits = {Hex(0xff4d4d), Hex(0xffa94d), Hex(0xffd43b), Hex(0x82c91e),
                                   Hex(0x9c36b5)};
  for (int i = 0; i < stalls; ++i) {
    // Turns the relative width into pixels: with widths 0.8 and 1.2 and a room of 700, the slots
    // are 280 and 420. Together they fill the room exactly.
    const double slot = room * widths[static_cast<size_t>(i)] / used;
    const double cx = x + slot / 2;
    x += slot;
    // A stall fills 80 to 92 percent of its slot, so a gap remains to its neighbour. The cap bites
    // on wide slots: 500 * 0.9 = 450 becomes 420.
    const double stw = std::min(slot * r.Range(0.8, 0.92), 420.0), sth = r.Range(230, 300);
    Item& st = b.Add("stall", cx, ground + 20, stw, sth, b.Pick(kBright), Hex(0xffffff),
                     b.Pick({Hex(0xc08a5a), Hex(0xa87a4a)}), 1);
    // Must be read straight after Add, since Row appends the crates behind the stall.
    const int si = static_cast<int>(s.items.size()) - 1;
    (void)st;
    // The crates stand a little under halfway up the stall: for a height of 260 that is 117 above
    // its base, less the 2 of overlap. The row covers 92 percent of the width.
    b.Row(si, {"crate"}, cx - stw * 0.46, cx + stw * 0.46, ground + 20 - sth * 0.45 + 2, 60, 70,
          fruits);
  }
  // Row takes just one list of colours and picks sizes itself, so the wood colour and the minimum
  // width are applied afterwards, in one pass over the crates of all stalls.
  for (auto& it : s.items)
    if (it.kind == "crate") {
      it.c2 = Hex(0xc08a5a);
      // x is the centre, so a widened crate grows equally to both sides. Row has already set the
      // spacing, which is not worked out again.
      it.w = std::max(it.w, 84.0);
    }
  // Loose goods and animals keep to the lowest 15 percent of the picture, in front of the stalls.
  for (int i = 0; i < 4; ++i)
    b.Place("basket", 30, w - 30, h * 0.85, h * 0.99, 80, 60, 0.9, 1.1, Hex(0xd9a35a),
            b.Pick(fruits), Hex(0xffffff), 2, 0.15);
  for (int i = 0; i < 2; ++i)
    if (Item* a = b.Place(r.Chance(0.5) ? "cat" : "dog", 40, w - 40, h * 0.85, h * 0.99, 80, 80,
                          0.9, 1.1, b.Pick({Hex(0xffa94d), Hex(0x868e96), Hex(0xf8f0e3)}),
                          Hex(0x5c4033), Hex(0xe03131), 2, 0.12))
      a->flip = r.Chance(0.5);
  b.Place("balloons", 40, w - 40, h * 0.8, h * 0.95, 90, 170, 0.9, 1.1, b.Pick(kBright),
          b.Pick(kBright), b.Pick(kBright), 2, 0.2);
  for (int i = 0; i < 3; ++i)
    b.Place("bucket", 30, w - 30, h * 0.85, h * 0.99, 56, 60, 0.9, 1.1, b.Pick(kBright),
            b.Pick(kBright), Hex(0xffffff), 2, 0.12);
  for (int i = 0; i < 2; ++i)
    b.Place("sign", 30, w - 30, h * 0.85, h * 0.99, 50, 80, 0.9, 1.1, b.Pick(kBright),
            Hex(0xffffff), Hex(0xffffff), 2, 0.12);
  Birds(b, 2, 60, 130, false);
  // The hidden basket is tried after the visible goods and takes a gap between them; the hidden
  // bird below does the same in the sky.
  b.Optional("basket", 30, w - 30, h * 0.85, h * 0.99, 76, 56, {Hex(0xd9a35a)}, 2, 1);
  Birds(b, 1, 60, 130, true);
  s.accentPalette = kBright;
}

// One draw decides between dusk and day, and it changes the sky, the haze, the first hill and
// which sky items are added. The camp itself is then built the same way for both.
void Camp(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  // A camp at dusk under the first stars, or by day under a blue sky.
  const bool night = r.Chance(0.6);
  s.haze = night ? Hex(0x8a7fb8) : Hex(0xcfe8d8);
  // The star seed is drawn by day too, although only the night sky uses it, so both cases go on
  // from the same point of the generator.
  const uint32_t h1 = r.Seed32(), h2 = r.Seed32(), st = r.Seed32();
  s.background = [=](Painter& p) {
    if (night)
      VerticalGradient(p, 0, h * 0.55, w, Hex(0x3b3a78), Hex(0xf4a37a));
    else
      VerticalGradient(p, 0, h * 0.55, w, Hex(0x74c0fc), Hex(0xd3f0e0));
    // The generator is local to the painting call, so the stars stay in place however often the
    // background is painted.
    Rng sr(st);
    // With night false the condition fails at once and no stars are painted.
    for (int i = 0; night && i < 50; ++i) {
      p.Circle(sr.Range(0, w), sr.Range(0, h * 0.35), sr.Range(0.8, 2.0));
      p.Fill(Hex(0xfff9db), 0.9);
    }
    HillBand(p, w, h, h * 0.5, 50, 3, h1, night ? Hex(0x6b5b95) : Hex(0x8fb8a0));
    HillBand(p, w, h, h * 0.62, 25, 4, h2, Hex(0x4f8a5b));
    Band(p, h * 0.7, w, h, Hex(0x5a9a5e));
  };
  if (night) {
    b.Add("moon", r.Chance(0.5) ? r.Range(100, 250) : w - r.Range(100, 250), r.Range(130, 170), 100,
          100, Hex(0xfff3bf), Hex(0xffffff), Hex(0xffffff), 0)
        .haze = 0;
    // These six are items and may take part in the differences, unlike the 50 dots painted into
    // the background. They are kept out of the haze so that they stay bright.
    for (int i = 0; i < 6; ++i)
      if (Item* stItem = b.Place("star", 30, w - 30, 30, h * 0.32, 26, 26, 0.8, 1.3, Hex(0xffe066),
                                 Hex(0xffffff), Hex(0xffffff), 0, 0.01)) {
        stItem->haze = 0;
        stItem->groundAnchored = false;
      }
  } else {
    SkyAndSun(b, true);
    Birds(b, 2, 90, 220, false);
  }
  // The far pines may cover each other by up to 0.3 and so close up into a wood. The three large
  // ones in the middle layer are held further apart.
  for (int i = 0; i < 8; ++i)
    b.Place("pine", 20, w - 20, h * 0.56, h * 0.64, 80, 140, 0.8, 1.1, Hex(0x2b6a55), kTrunk,
            Hex(0xffffff), 0, 0.3);
  for (int i = 0; i < 3; ++i)
    b.Place("pine", 20, w - 20, h * 0.72, h * 0.8, 150, 240, 0.85, 1.1, Hex(0x2f7d5a), kTrunk,
            Hex(0xffffff), 1, 0.2);
  // One tent anywhere along the clearing, or a big one and a small one apart.
  const std::vector<Rgb> tents = {Hex(0xff922b), Hex(0xf03e3e), Hex(0x1c7ed6), Hex(0xfab005),
                                  Hex(0x37b24d)};
  const double tx = r.Range(w * 0.18, w * 0.82), ts = r.Range(0.8, 1.2);
  // One factor scales both sides, so the tent keeps its proportions at widths from 200 to 300. It
  // is added before the near things, which stand in front of it.
  b.Add("tent", tx, h * r.Range(0.78, 0.84), 250 * ts, 200 * ts, b.Pick(tents), Hex(0xfff3bf),
        Hex(0xffffff), 1);
  if (r.Chance(0.45)) {
    // The second tent goes to the side with more room, 300 or more from the first: with w = 1000
    // and tx = 400 it lands between 700 and 890. Half widths are at most 150 and 85, so at least
    // 65 stays free between them.
    const double ox = tx < w / 2 ? r.Range(tx + 300, w - 110) : r.Range(110, tx - 300);
    // On a narrow picture the 300 distance can push the spot past the edge, and then the second
    // tent is dropped. Being 170 wide, a tent that passes the test is fully in view.
    if (ox > 100 && ox < w - 100)
      b.Add("tent", ox, h * r.Range(0.76, 0.8), 170, 136, b.Pick(tents), Hex(0xfff3bf),
            Hex(0xffffff), 1);
  }
  // The fire is the first near item and has the strictest overlap limit of that layer, so it gets
  // open ground and the logs and lanterns fit in around it.
  b.Place("campfire", 60, w - 60, h * 0.88, h * 0.96, 110, 110, 0.9, 1.1, Hex(0xff6b35),
          Hex(0xffc94d), Hex(0xffffff), 2, 0.05);
  for (int i = 0; i < 3; ++i)
    if (Item* l = b.Place("log", 40, w - 40, h * 0.85, h * 0.99, 120, 50, 0.9, 1.1, Hex(0x9a6a42),
                          Hex(0xffffff), Hex(0xffffff), 2, 0.1))
      l->flip = r.Chance(0.5);
  for (int i = 0; i < 2; ++i)
    b.Place("lantern", 40, w - 40, h * 0.82, h * 0.99, 50, 70, 0.9, 1.1,
            b.Pick({Hex(0x2f9e44), Hex(0xe03131), Hex(0x1c7ed6)}), Hex(0xffffff), Hex(0xffffff), 2,
            0.1);
  b.Place("backpack", 40, w - 40, h * 0.85, h * 0.99, 70, 90, 0.9, 1.1, b.Pick(kBright),
          b.Pick(kBright), Hex(0xffd43b), 2, 0.12);
  if (Item* f = b.Place("fox", 40, w - 40, h * 0.8, h * 0.95, 100, 100, 0.9, 1.1, Hex(0xff8c42),
                        Hex(0xffffff), Hex(0xffffff), 2, 0.12))
    f->flip = r.Chance(0.5);
  for (int i = 0; i < 2; ++i)
    b.Place("owl", 40, w - 40, h * 0.8, h * 0.97, 60, 76, 0.9, 1.1,
            b.Pick({Hex(0xa87a5a), Hex(0x8a6a8a), Hex(0xc09a6a)}), Hex(0xf3e0c0), Hex(0xffffff), 2,
            0.1);
  for (int i = 0; i < 4; ++i)
    b.Place("mushroom", 30, w - 30, h * 0.82, h * 0.99, 50, 50, 0.8, 1.2,
            b.Pick({Hex(0xff5c5c), Hex(0xffa94d)}), Hex(0xfff4e0), Hex(0xffffff), 2, 0.1);
  for (int i = 0; i < 3; ++i)
    b.Place("bush", 30, w - 30, h * 0.78, h * 0.95, 100, 60, 0.9, 1.2, Hex(0x3f8a4d), kTrunk,
            Hex(0x9775fa), 2, 0.2);
  // Fireflies belong to the air layer, so their range may reach from the hills down over the
  // clearing, and they are marked as not standing on the ground.
  for (int i = 0; i < 3; ++i)
    if (Item* ff = b.Place("firefly", 30, w - 30, h * 0.5, h * 0.8, 70, 70, 0.9, 1.1, Hex(0xd8f56a),
                           Hex(0xffffff), Hex(0xffffff), 3, 0.05))
      ff->groundAnchored = false;
  for (int i = 0; i < 2; ++i)
    b.Place("rock", 30, w - 30, h * 0.85, h, 70, 40, 0.8, 1.2, Hex(0x9a94aa), Hex(0xffffff),
            Hex(0xffffff), 2, 0.1);
  // The hidden mushroom and firefly use the size and range of the visible ones, so they look no
  // different from them once shown.
  b.Optional("mushroom", 30, w - 30, h * 0.82, h * 0.99, 50, 50, {Hex(0xff5c5c)}, 2, 1);
  b.Optional("firefly", 30, w - 30, h * 0.5, h * 0.8, 70, 70, {Hex(0xd8f56a)}, 3, 1);
  s.accentPalette = kBright;
}
}  // namespace

// These wrappers are what Themes.cpp declares and lists in its table. A new outdoor theme needs
// one here, a matching declaration there and an entry in the table.
void BuildMeadow(Scene& s, uint64_t seed) {
  Meadow(s, seed);
}
void BuildBeach(Scene& s, uint64_t seed) {
  Beach(s, seed);
}
void BuildStreet(Scene& s, uint64_t seed) {
  Street(s, seed);
}
void BuildFarm(Scene& s, uint64_t seed) {
  Farm(s, seed);
}
void BuildWinter(Scene& s, uint64_t seed) {
  Winter(s, seed);
}
void BuildMarket(Scene& s, uint64_t seed) {
  Market(s, seed);
}
void BuildCamp(Scene& s, uint64_t seed) {
  Camp(s, seed);
}

}  // namespace StageGen
