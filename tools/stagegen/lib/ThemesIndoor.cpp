// Indoor themes: kitchen, living room, classroom. Walls and floors are background; furniture,
// shelves and counters carry rows of small objects.
#include <cmath>

#include "ThemeBuilder.h"
#include "Themes.h"

namespace StageGen {
namespace {

const std::vector<Rgb> kPots = {Hex(0xff6b6b), Hex(0x4dabf7), Hex(0xffd43b), Hex(0x69db7c),
                                Hex(0xf783ac), Hex(0x9775fa), Hex(0xffa94d), Hex(0x20c997)};
const std::vector<Rgb> kSoft = {Hex(0xffc9c9), Hex(0xd0ebff), Hex(0xd3f9d8),
                                Hex(0xfff3bf), Hex(0xe5dbff), Hex(0xffe8cc)};
const std::vector<Rgb> kWood = {Hex(0xc08a5a), Hex(0xa87a4a), Hex(0xd9a86a)};

// Paints the wall, its pattern, the floor and the optional boards, in that order. The skirting
// strip comes last because it runs from 14 above floorY to 2 below it and so covers the seam
// between wall and floor.
void Wall(Painter& p, double w, double h, double floorY, const Rgb& wall, int pattern,
          const Rgb& patternC, const Rgb& floor, bool boards) {
  p.Rect(0, 0, w, floorY);
  p.Fill(wall);
  p.Rect(0, 0, w, floorY);
  p.PatternInPath(pattern, patternC, 0, 0, w, floorY, 44);
  p.Rect(0, floorY, w, h - floorY);
  p.Fill(floor);
  // Board lines start 24 below the floor edge and repeat every 30, so a floor 100 high gets lines
  // at 24, 54 and 84.
  if (boards)
    for (double y = floorY + 24; y < h; y += 30) p.Line(0, y, w, y, Darken(floor, 0.08), 2);
  p.Rect(0, floorY - 14, w, 16);
  p.FillOutline(Lighten(floor, 0.2), 0.7);
}

// Lays out the fixed pieces first (cupboards, worktop, window, wall shelves), then fills the
// supports with rows, and last looks for room for loose things. Every choice comes from one
// generator in sequence, so adding, removing or moving a draw changes what follows it for the same
// seed.
void Kitchen(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  const Rgb wall = b.Pick({Hex(0xfff3e0), Hex(0xe6f4ea), Hex(0xe7f1ff), Hex(0xfde8ef)});
  const Rgb tile = Darken(wall, 0.05);
  const double counter = h * r.Range(0.6, 0.7);
  s.haze = wall;
  const Rgb top = b.Pick({Hex(0xf1f3f5), Hex(0xe9d8c0)}),
            front = b.Pick({Hex(0x74c0fc), Hex(0x8ce99a), Hex(0xffc078), Hex(0xb197fc)});
  // The lambda is stored in the scene and runs after this function has returned, so it captures by
  // copy; a reference to a local would dangle.
  s.background = [=](Painter& p) { Wall(p, w, h, h * 0.9, wall, 3, tile, Hex(0xc8a27a), true); };
  // Counter with cupboards below.
  Item& cab = b.Add("cabinet", w / 2, h * 0.92, w + 20, h * 0.92 - counter, front, Hex(0xffd43b),
                    Hex(0xffffff), 1);
  cab.count = 4;
  cab.diffable = false;
  // The worktop reaches from 8 above the counter line to 14 below it and so covers the top edge of
  // the cupboards. Both pieces are 20 wider than the picture, which puts their side edges out of
  // view.
  Item& ctop = b.Add("shelf", w / 2, counter + 14, w + 20, 22, top, top, top, 1);
  ctop.diffable = false;
  ctop.variant = 1;
  // The index has to be taken here, while the worktop is still the last item. Row needs it later,
  // when the window and shelves have been added after it.
  const int counterIdx = static_cast<int>(s.items.size()) - 1;
  const double winX = r.Range(w * 0.3, w * 0.7);
  Item& win = b.Add("roomwindow", winX, counter - 40, 260, 220, b.Pick(kSoft), Hex(0xc08a5a),
                    Hex(0x99d8ff), 0);
  win.haze = 0;
  win.diffable = true;
  // Wall shelves on both sides of the window.
  for (int side = 0; side < 2; ++side) {
    // The window is 260 wide, so 150 from its centre leaves a gap of 20 beside it. With w = 1000
    // and winX = 400 the shelves span 20 to 250 on the left and 550 to 980 on the right.
    const double x0 = side == 0 ? 20 : winX + 150, x1 = side == 0 ? winX - 150 : w - 20;
    // With the window far to one side the span beside it gets too short for a shelf: at winX = 300
    // the left span is 20 to 150, only 130 wide, and is skipped.
    if (x1 - x0 < 150) continue;
    for (int row = 0; row < 2; ++row) {
      const double sy = 150 + row * 150;
      // The shelf is 50 high with its bottom at sy + 50, so its top edge lies at sy, the same
      // height that Row is given for the objects.
      Item& sh = b.Add("shelf", (x0 + x1) / 2, sy + 50, x1 - x0, 50, Hex(0xc08a5a), Hex(0xc08a5a),
                       Hex(0xc08a5a), 0);
      sh.haze = 0;
      sh.diffable = false;
      b.Row(static_cast<int>(s.items.size()) - 1,
            {"jar", "cup", "jar", "platestack", "pot", "plant"}, x0, x1, sy, 52, 78, kPots);
    }
  }
  b.Row(counterIdx, {"fruitbowl", "teapot", "toaster", "jar", "cup", "plant", "pot", "pan"}, 10,
        w - 10, counter + 3, 60, 100, kPots);
  // Row hands nothing back, so the things it put down are found again by their support index. The
  // random draw is made just for the three kinds listed.
  for (auto& it : s.items)
    if (it.support >= 0 && (it.kind == "pan" || it.kind == "teapot" || it.kind == "cup"))
      it.flip = r.Chance(0.5);
  b.Place("clock", 60, w - 60, 110, 120, 84, 84, 0.9, 1.1, b.Pick(kPots), Hex(0xe03131),
          Hex(0xffffff), 0, 0.05)
      ->haze = 0;
  if (Item* c = b.Place("cat", 40, w - 40, h * 0.98, h, 90, 90, 0.9, 1.1,
                        b.Pick({Hex(0xffa94d), Hex(0x868e96), Hex(0xf8f0e3)}), Hex(0x5c4033),
                        Hex(0xe03131), 2, 0.6))
    c->flip = r.Chance(0.5);
  // The cupboards are a backdrop here: floor things may stand in front of them.
  b.Place("basket", 40, w - 40, h * 0.97, h, 80, 60, 0.9, 1.1, Hex(0xd9a35a), b.Pick(kPots),
          Hex(0xffffff), 2, 0.6);
  b.Place("bucket", 40, w - 40, h * 0.97, h, 60, 66, 0.9, 1.1, b.Pick(kPots), b.Pick(kPots),
          Hex(0xffffff), 2, 0.6);
  b.Place("ball", 40, w - 40, h * 0.97, h, 60, 60, 0.9, 1.1, b.Pick(kPots), Hex(0xffffff),
          Hex(0xffffff), 2, 0.6);
  for (int i = 0; i < 2; ++i)
    if (Item* a = b.Place("apple", 30, w - 30, counter + 3, counter + 4, 40, 44, 0.9, 1.1,
                          b.Pick({Hex(0xe8463c), Hex(0x82c91e)}), Hex(0xffffff), Hex(0xffffff), 1,
                          0.35)) {
      // These apples lie on the worktop, hidden at first. Place is used in place of Optional
      // because it returns the item, whose haze and depth still have to be set. The depth is tied
      // to the worktop so that the apple is drawn in front of it.
      a->optional = true;
      a->visible = false;
      a->haze = 0;
      a->z = ctop.z + 2;
    }
  b.Optional("ball", 40, w - 40, h * 0.97, h, 56, 56, kPots, 2, 1);
  b.Optional("apple", 40, w - 40, h * 0.97, h, 42, 46, {Hex(0xe8463c), Hex(0x82c91e)}, 2, 1);
  s.accentPalette = kPots;
}

// The position of the sofa steers the rest of the room: the window hangs near it, the bookshelf
// stands on the side with more free space and the lamp goes to the opposite side. Furniture is
// added before toys and frames, which then have to find the gaps that are left.
void LivingRoom(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  const Rgb wall = b.Pick({Hex(0xfdf0d5), Hex(0xe3f0ff), Hex(0xf3e8ff), Hex(0xe6f6ec)});
  const double floor = h * 0.72;
  s.haze = wall;
  s.background = [=](Painter& p) {
    Wall(p, w, h, floor, wall, 1, Darken(wall, 0.035), Hex(0xd9a86a), true);
  };
  const double sofaX = r.Range(w * 0.35, w * 0.65);
  Item& sofa = b.Add("sofa", sofaX, floor + 40, 380, 190,
                     b.Pick({Hex(0x4dabf7), Hex(0xff8787), Hex(0x63e6be), Hex(0x9775fa)}),
                     Hex(0xffffff), Hex(0xffffff), 1);
  const int sofaIdx = static_cast<int>(s.items.size()) - 1;
  for (int i = 0; i < 3; ++i) {
    // The factor i - 1 gives -1, 0 and 1, so one cushion sits at the middle of the sofa and the
    // others 95 to 115 to each side. Cushions are 80 wide, so at least 15 stays free between
    // neighbours.
    Item& c = b.Add("cushion", sofaX + (i - 1) * r.Range(95, 115), floor + 15, 80, 76,
                    b.Pick(kPots), Hex(0xffffff), Hex(0xffffff), 1);
    c.z = sofa.z + 1;
    c.support = sofaIdx;
    c.rot = r.Range(-12, 12);
  }
  // An overlap limit of 1.0 cannot be exceeded, so the rug may lie under other things. It then
  // gets a fixed depth in place of the one that follows from its bottom edge near the foot of the
  // picture.
  if (Item* rug = b.Place("rug", w * 0.3, w * 0.7, h * 0.97, h, 420, 80, 0.95, 1.05, b.Pick(kPots),
                          Hex(0xffffff), Hex(0xffffff), 1, 1.0))
    rug->z = 9000;
  // Bookshelf on one side, lamp and plant on the other.
  const bool shelfLeft = sofaX > w / 2;
  // The bookshelf is 200 wide and stands 20 from the picture's edge, on the side away from the
  // sofa.
  const double bx0 = shelfLeft ? 20 : w - 220, bx1 = bx0 + 200;
  Item& frameBox = b.Add("cabinet", (bx0 + bx1) / 2, floor + 20, 200, 360, b.Pick(kWood),
                         Hex(0xffd43b), Hex(0xffffff), 1);
  frameBox.count = 1;
  frameBox.diffable = false;
  for (int row = 0; row < 3; ++row) {
    // The frame's top is at floor - 340, and the three boards come out at floor - 220, floor - 110
    // and floor. The spacing of 110 leaves room for the row objects, which are at most 80 high.
    // Changing the frame height of 360 means changing it here as well.
    const double sy = floor + 20 - 360 + 40 + row * 110 + 80;
    Item& sh = b.Add("shelf", (bx0 + bx1) / 2, sy + 12, 190, 12, Darken(frameBox.c1, 0.1),
                     Hex(0xffffff), Hex(0xffffff), 1);
    sh.diffable = false;
    sh.variant = 1;
    sh.haze = 0;
    // Puts the board in front of the frame it belongs to.
    sh.z = frameBox.z + 1;
    b.Row(static_cast<int>(s.items.size()) - 1,
          {"books", "books", "vase", "plant", "teddy", "blocks"}, bx0 + 6, bx1 - 6, sy, 55, 80,
          kPots);
  }
  const double ox = shelfLeft ? w - 110 : 110;
  b.Add("floorlamp", ox, floor + 60, 110, 300, b.Pick(kSoft), Hex(0xffffff), Hex(0xffffff), 1);
  b.Place("plant", ox - 80, ox + 80, floor + 70, floor + 90, 90, 150, 0.9, 1.1, Hex(0x51cf66),
          b.Pick(kPots), Hex(0xffffff), 2, 0.4);
  b.Place("plant", 60, w - 60, floor + 40, floor + 60, 70, 110, 0.9, 1.1, Hex(0x51cf66),
          b.Pick(kPots), Hex(0xffffff), 1, 0.2);
  // Wall: window, frames, clock.
  b.Add("roomwindow", sofaX + r.Range(-60, 60), floor - 250, 240, 200, b.Pick(kSoft), Hex(0xc08a5a),
        Hex(0x99d8ff), 0)
      .haze = 0;
  // Nine frames are tried with almost no overlap allowed, so a wall already filled by window and
  // bookshelf ends up with fewer. The null test covers the ones that found no room.
  for (int i = 0; i < 9; ++i)
    if (Item* f = b.Place("frame", 60, w - 60, 140, floor - 120, 90, 110, 0.8, 1.2, b.Pick(kWood),
                          b.Pick(kPots), Hex(0xfff9db), 0, 0.02))
      f->haze = 0;
  if (Item* c = b.Place("clock", 60, w - 60, 110, 200, 80, 80, 0.9, 1.1, b.Pick(kPots),
                        Hex(0xe03131), Hex(0xffffff), 0, 0.02))
    c->haze = 0;
  // Floor: toys and pets.
  for (const char* k : {"cat", "teddy", "ball", "blocks", "ball", "bookstack", "teddy", "blocks",
                        "ball", "bookstack", "ball", "teddy", "blocks", "ball"})
    if (Item* t = b.Place(k, 40, w - 40, floor + 90, h * 0.99, 70, 80, 0.85, 1.1, b.Pick(kPots),
                          b.Pick(kPots), b.Pick(kPots), 2, 0.1)) {
      t->flip = r.Chance(0.5);
      // The general colour has already been drawn for the cat too; this replaces it with a fur
      // colour and costs one more draw.
      if (std::string(k) == "cat") t->c1 = b.Pick({Hex(0xffa94d), Hex(0x868e96), Hex(0xf8f0e3)});
    }
  if (Item* t = b.Place("table", 40, w - 40, floor + 80, floor + 100, 150, 100, 0.95, 1.05,
                        b.Pick(kWood), b.Pick(kSoft), Hex(0xffffff), 2, 0.3)) {
    // Place has just appended the table, so it is the last item. The index must be read before Row
    // adds to the list.
    const int ti = static_cast<int>(s.items.size()) - 1;
    // An item's x and y are its centre, so y - h/2 is the table's top edge. The 2 added lets
    // objects overlap it slightly, and the row keeps to the middle 90 percent of the width.
    const double x0 = t->x - t->w * 0.45, x1 = t->x + t->w * 0.45, tt = t->y - t->h / 2 + 2;
    b.Row(ti, {"cup", "vase", "apple", "fruitbowl"}, x0, x1, tt, 40, 60, kPots);
    for (auto& it : s.items)
      if (it.support == ti) it.z = t->z + 1 + it.x * 1e-4;
  }
  b.Optional("ball", 40, w - 40, floor + 90, h * 0.99, 50, 50, kPots, 2, 1);
  b.Optional("frame", 60, w - 60, 140, floor - 120, 80, 96, kWood, 0, 1);
  s.accentPalette = kPots;
}

// Fixes the blackboard first and hangs the window on the roomier side, with the shelf below it.
// Two rows of desks follow, each desk filled with objects as soon as it is added, and things on
// the floor come last.
void Classroom(Scene& s, uint64_t seed) {
  ThemeBuilder b(s, seed);
  Rng& r = b.R();
  const double w = s.width, h = s.height;
  const Rgb wall = b.Pick({Hex(0xfff4d6), Hex(0xe3f4ff), Hex(0xeaf7e4)});
  const double floor = h * 0.66;
  s.haze = wall;
  s.background = [=](Painter& p) { Wall(p, w, h, floor, wall, 0, wall, Hex(0xe0c49a), true); };
  const double bbX = r.Range(w * 0.28, w * 0.72);
  b.Add("blackboard", bbX, floor - 120, 420, 250, b.Pick({Hex(0x2f6b4f), Hex(0x34495e)}),
        Hex(0xffffff), Hex(0xffffff), 0)
      .haze = 0;
  b.Add("roomwindow", bbX < w / 2 ? w - 170 : 170, floor - 180, 220, 220, b.Pick(kSoft),
        Hex(0xc08a5a), Hex(0x99d8ff), 0)
      .haze = 0;
  if (Item* c = b.Place("clock", 60, w - 60, 100, 110, 80, 80, 0.9, 1.1, b.Pick(kPots),
                        Hex(0xe03131), Hex(0xffffff), 0, 0.02))
    c->haze = 0;
  for (int i = 0; i < 3; ++i)
    if (Item* po = b.Place("poster", 50, w - 50, 160, floor - 60, 90, 110, 0.85, 1.1, b.Pick(kPots),
                           b.Pick(kPots), Hex(0xfffdf5), 0, 0.02)) {
      po->haze = 0;
      po->rot = r.Range(-4, 4);
    }
  // Scale is fixed at 1 and the overlap limit of 1.0 cannot be exceeded, so the bunting may hang
  // across the clock or the posters.
  b.Place("bunting", 200, w - 200, 80, 90, 600, 60, 1.0, 1.0, b.Pick(kPots), b.Pick(kPots),
          b.Pick(kPots), 0, 1.0);
  // A low shelf under the window with books and a globe.
  const double shx = bbX < w / 2 ? w - 170 : 170;
  // A wall shelf under the window, above the back row of desks.
  Item& sh =
      b.Add("shelf", shx, floor - 4, 240, 48, Hex(0xc08a5a), Hex(0xffffff), Hex(0xffffff), 0);
  sh.diffable = false;
  sh.haze = 0;
  // The shelf's bottom is at floor - 4 and it is 48 high, so its top edge is floor - 52, the
  // height passed here. Ending the row at 115 on each side keeps it 5 inside the shelf's ends.
  b.Row(static_cast<int>(s.items.size()) - 1, {"books", "globe", "plant", "pencilcup", "books"},
        shx - 115, shx + 115, floor - 52, 46, 66, kPots);
  // Two rows of desks with things on them.
  for (int row = 0; row < 2; ++row) {
    const double by = floor + 130 + row * 110;
    // Rows of two to four desks, so the room is set out afresh each time.
    const int n = r.Int(2, 4);
    for (int i = 0; i < n; ++i) {
      // Each desk stands at the middle of its share of the width: with w = 1200 and n = 3 that is
      // 200, 600 and 1000 before the jitter. The rows are shifted 40 in opposite directions, so
      // front desks do not line up squarely with those behind.
      const double dx = w * (i + 0.5) / n + r.Range(-30, 30) + (row ? 40 : -40);
      // The chair's bottom edge is 2 higher than the desk's, and depth follows the bottom edge, so
      // the desk is drawn over the chair.
      Item& chair = b.Add("chair", dx + 60, by + 8, 80, 110, b.Pick(kPots), Hex(0xffffff),
                          Hex(0xffffff), 1 + row);
      chair.flip = r.Chance(0.5);
      Item& desk = b.Add("desk", dx, by + 10, 190, 110, b.Pick(kWood), Hex(0xffffff), Hex(0xffffff),
                         1 + row);
      const int di = static_cast<int>(s.items.size()) - 1;
      b.Row(di, {"bookstack", "apple", "pencilcup", "ruler", "cup"}, dx - 90, dx + 90,
            desk.y - desk.h / 2 + 2, 34, 58, kPots);
      // Gives the objects on this desk a depth just in front of it, rising slightly from left to
      // right. It must run after Row, which creates them.
      for (auto& it : s.items)
        if (it.support == di) it.z = desk.z + 1 + it.x * 1e-4;
    }
  }
  for (int i = 0; i < 2; ++i)
    if (Item* bp = b.Place("backpack", 30, w - 30, h * 0.97, h, 70, 86, 0.9, 1.1, b.Pick(kPots),
                           b.Pick(kPots), Hex(0xffd43b), 2, 0.2))
      bp->z += 20000;
  if (Item* bl = b.Place("ball", 30, w - 30, h * 0.97, h, 56, 56, 0.9, 1.1, b.Pick(kPots),
                         Hex(0xffffff), Hex(0xffffff), 2, 0.2))
    bl->z += 20000;
  b.Optional("apple", 40, w - 40, h * 0.97, h, 40, 44, {Hex(0xe8463c)}, 2, 1);
  // Optional returns nothing, so the hidden apple is found by its flag and lifted in front of the
  // desks like the bag and ball.
  for (auto& it : s.items)
    if (it.optional) it.z += 20000;
  s.accentPalette = kPots;
}

}  // namespace

// Themes.cpp repeats the declarations of these wrappers and stores their addresses in its table,
// so name and signature have to change in both places. The builders themselves are local to this
// file.
void BuildKitchen(Scene& s, uint64_t seed) {
  Kitchen(s, seed);
}
void BuildLivingRoom(Scene& s, uint64_t seed) {
  LivingRoom(s, seed);
}
void BuildClassroom(Scene& s, uint64_t seed) {
  Classroom(s, seed);
}

}  // namespace StageGen
