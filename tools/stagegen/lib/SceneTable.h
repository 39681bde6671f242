#pragma once
// Scene layouts as data. A layout names a backdrop painter with its colours and lists zones: the
// places where objects stand (a counter, a shelf, the floor, the sky) with the kinds that may
// stand in each and their sizes and colours. One small builder turns any table into a scene, so
// a new composition is a new table, not new drawing code.
#include <cstdint>
#include <vector>

#include "Colour.h"
#include "Scene.h"

namespace StageGen {

// One kind that may stand in a zone: its width in picture pixels at scale 1 (the height follows
// the kind's aspect) and the colours its first, second and third colour are picked from (empty:
// the zone's).
struct Slot {
  const char* kind;
  double width;
  std::vector<Rgb> c1 = {}, c2 = {}, c3 = {};
};

enum class ZoneType : uint8_t {
  Scatter,  // objects dropped anywhere in the area, bottom edges in [y0, y1]
  Shelf,    // a plank (or counter, or table top) across [x0, x1] at a height in [y0, y1] with a
            // row of objects standing on it
  Backing,  // one object filling the area, drawn behind the zone's neighbours, never changed
};

struct Zone {
  ZoneType type = ZoneType::Scatter;
  std::vector<Slot> slots;
  double x0 = 0, x1 = 1, y0 = 0.8, y1 = 1;  // fractions of the picture's width and height
  int count = 6;                            // Scatter: objects wanted
  double s0 = 0.85, s1 = 1.15;              // scale range
  int layer = 2;                            // 0 far, 1 middle, 2 near, 3 air
  double overlap = 0.15;                    // most a new object may cover of a neighbour
  int hidden = 0;                           // extra objects hidden in the first copy
  const char* plank = "shelf";              // Shelf: the support's kind (variant 1: a slab)
  double plankHeight = 18;
  Rgb plankColour = Hex(0xc08a5a);
  bool haze = true;      // false: the layer's haze is dropped (wall decor beside the viewer)
  bool diffable = true;  // false: scenery no difference touches (far trees, houses)
  bool air = false;      // flying or hanging: size changes keep the centre, not the bottom edge
};

// Zones as the tables write them.
// Things hung on a wall: far layer, no haze, hardly overlapping.
Zone WallDecor(std::vector<Slot> slots, double x0, double x1, double y0, double y1, int count,
               int hidden = 1);
// Things standing on a floor or the ground.
Zone Floor(std::vector<Slot> slots, double x0, double x1, double y0, double y1, int count,
           int layer = 2, int hidden = 1);
// A plank (shelf, counter, table, desk) with a row of things on it.
Zone Plank(std::vector<Slot> slots, double x0, double x1, double y0, double y1,
           const char* kind = "shelf", double height = 18, int layer = 1,
           Rgb colour = Hex(0xc08a5a));
// One backdrop object (a cupboard) filling the area.
Zone Back(const char* kind, double x0, double x1, double y0, double y1, std::vector<Rgb> c1,
          int layer = 1);
// Things in the air: birds, kites, clouds, balloons.
Zone Sky(std::vector<Slot> slots, double x0, double x1, double y0, double y1, int count,
         int hidden = 0);

enum class BackdropType : uint8_t {
  Room,   // wall above the floor line, boards or tiles below
  Land,   // sky gradient, far hills, ground
  Shore,  // sky gradient, a band of sea, sand
  Sea,    // water gradient with light bands and a sandy floor
  Space,  // night gradient with fixed stars
};

struct Backdrop {
  BackdropType type = BackdropType::Land;
  double line0 = 0.6, line1 = 0.7;  // floor line or horizon, fraction of the height
  std::vector<Rgb> upper;           // wall or sky colours, one picked
  std::vector<Rgb> lower;           // floor or ground colours, one picked
  int pattern = 0;                  // Room: wall pattern (Painter::PatternInPath)
  bool hills = true;                // Land: a far band of hills
  double road = 0;                  // Land: a road's middle, fraction of the height (0: none)
};

struct Layout {
  const char* name;
  // A hand-built composition (the themes' first layouts); when set, the table below is unused.
  void (*build)(Scene&, uint64_t seed) = nullptr;
  Backdrop backdrop = {};
  std::vector<Zone> zones = {};
};

// Lays out `layout` into `scene` (whose size is set): backdrop, then each zone in order.
void BuildFromTable(const Layout& layout, const std::vector<Rgb>& palette, Scene& scene,
                    uint64_t seed);

}  // namespace StageGen
