// The rooms' layouts: the first of each is the hand-built room, the others are tables (a dining
// table, a pantry, a stove close-up; a reading corner, a play corner, a sideboard wall, toy
// shelves; a teacher's desk, cubbies, a reading nook, an art table).
#include "Themes.h"

namespace StageGen {

// Returns, for each of three rooms, a list of five layouts: a first entry that points at a builder
// function, and four that describe the room as data, a backdrop plus zones of slots. Each layouts
// function fills local slot lists first and then names them in the zones, so one list can serve
// several shelves or floor strips. The builder functions are declared in StageGen itself, because
// inside the unnamed namespace they would be different functions and the link would fail. Every
// call builds its table afresh, so no state passes from one call to the next.
void BuildKitchen(Scene& s, uint64_t seed);
void BuildLivingRoom(Scene& s, uint64_t seed);
void BuildClassroom(Scene& s, uint64_t seed);

namespace {

// These lists are filled at run time as the program starts, so the layouts functions must not be
// called from another file's static initializer: they could read a list that is still empty. The
// names are local to this file. ThemeTablesOutdoor.cpp keeps its own kWood, kFur and kPumpkin with
// the same values, and a change here does not reach them.
const std::vector<Rgb> kWood = {Hex(0xc08a5a), Hex(0xa87a4a), Hex(0xd9a86a)};
const std::vector<Rgb> kSoft = {Hex(0xffc9c9), Hex(0xd0ebff), Hex(0xd3f9d8),
                                Hex(0xfff3bf), Hex(0xe5dbff), Hex(0xffe8cc)};
const std::vector<Rgb> kFur = {Hex(0xffa94d), Hex(0x868e96), Hex(0xf8f0e3), Hex(0x8d5a3b)};
const std::vector<Rgb> kFruit = {Hex(0xe8463c), Hex(0x82c91e), Hex(0xffc93c)};
const std::vector<Rgb> kGreen = {Hex(0x51cf66), Hex(0x40c057), Hex(0x8ce99a)};
const std::vector<Rgb> kPumpkin = {Hex(0xff922b), Hex(0xfab005)};
// Poster slots take these as their third colour list, so they write {"poster", 84, {}, {},
// kWhiteish}: the two empty lists hold the first and second places. Leaving one out would move the
// colours to the second place.
const std::vector<Rgb> kWhiteish = {Hex(0xfffdf5), Hex(0xfff9db)};
// Third colour list of the room windows, after kSoft and kWood. A list's place in the slot decides
// its role, so the three can't be swapped.
const std::vector<Rgb> kSky = {Hex(0x99d8ff), Hex(0xbde4ff)};

// Fixes the backdrop type, so that a room gives only its two lines, its colours and its pattern
// number. Heights grow downwards, and every call keeps line0 smaller than line1, as in Room(0.4,
// 0.46, ...).
Backdrop Room(double line0, double line1, std::vector<Rgb> walls, std::vector<Rgb> floors,
              int pattern) {
  // The values go in by position and must follow the field order of Backdrop; the last one turns
  // hills off. The colour lists came in by value, so the moves empty only this call's copies, and
  // constants such as kFloors stay whole for the next layout.
  return {BackdropType::Room, line0, line1, std::move(walls), std::move(floors), pattern, false};
}

// The four kitchen tables share kKitchenWalls and the four living room tables share kRoomWalls,
// while the classroom writes its wall colours at each layout. kFloors serves all three rooms, so a
// change to it shows in every table here.
const std::vector<Rgb> kKitchenWalls = {Hex(0xfff3e0), Hex(0xe6f4ea), Hex(0xe7f1ff), Hex(0xfde8ef)};
const std::vector<Rgb> kRoomWalls = {Hex(0xfdf0d5), Hex(0xe3f0ff), Hex(0xf3e8ff), Hex(0xe6f6ec)};
const std::vector<Rgb> kFloors = {Hex(0xc8a27a), Hex(0xd9a86a), Hex(0xb88a62), Hex(0xe0c49a)};

}  // namespace

// The position of an entry matters. By the comment on LayoutFor in StageBuilder.h, a stage's
// number picks its layout, so kitchen_003, the third kitchen stage, starts from the third entry,
// the pantry. Inserting or reordering entries changes which picture existing stages show.
// PlanStages counts these numbers per theme across both stories, so daily stages carry on where
// the main ones stop.
std::vector<Layout> KitchenLayouts() {
  const std::vector<Slot> tableware = {{"platestack", 80},    {"cup", 54},    {"teapot", 84},
                                       {"fruitbowl", 100},    {"vase", 50},   {"jar", 56},
                                       {"apple", 42, kFruit}, {"pot", 80},    {"present", 70},
                                       {"balloons", 60},      {"lantern", 40}};
  // All three pantry shelves draw on this list, so a changed size shows on each of them. A kind
  // may be listed more than once with different sizes: jar stands here at 56 and at 48.
  const std::vector<Slot> pantry = {{"jar", 56},
                                    {"jar", 48},
                                    {"pot", 80},
                                    {"platestack", 76},
                                    {"basket", 90},
                                    {"crate", 90},
                                    {"pumpkin", 80, kPumpkin},
                                    {"apple", 40, kFruit},
                                    {"bucket", 64},
                                    {"teapot", 80},
                                    {"cup", 50},
                                    {"bookstack", 60},
                                    {"lantern", 44},
                                    {"plant", 54, kGreen},
                                    {"mushroom", 50},
                                    {"books", 64},
                                    {"vase", 44},
                                    {"fruitbowl", 80},
                                    {"toaster", 80}};
  // The close-up repeats kinds from the other lists at larger sizes: a teapot is 150 here against
  // 84 in tableware, and a cup 90 against 54. Reusing tableware for this counter would lose the
  // close view.
  const std::vector<Slot> stove = {{"pot", 170},       {"pan", 230},         {"teapot", 150},
                                   {"cup", 90},        {"jar", 100},         {"toaster", 160},
                                   {"fruitbowl", 170}, {"apple", 64, kFruit}};
  // Serves three shelves of the stove close-up: two short ones side by side, from 0.04 to 0.48 and
  // from 0.52 to 0.96, and a long one below them.
  const std::vector<Slot> wallShelf = {{"jar", 60},           {"cup", 58},  {"platestack", 76},
                                       {"plant", 56, kGreen}, {"vase", 46}, {"bookstack", 62}};
  // Zones that belong together repeat the same numbers and must be moved together. The pantry
  // cabinet spans 0.05 to 0.93 downwards, its shelves start at 0.25, 0.47 and 0.69 inside it, and
  // the floor things begin at 0.96, below it. In the stove close-up the cabinet's top, the counter
  // and the apple zone all start at 0.84. In the breakfast nook the table ends at 0.46 across,
  // just where the chair's range begins.
  return {
      {"counter wall", BuildKitchen},
      {"dining table",
       nullptr,
       Room(0.4, 0.46, kKitchenWalls, kFloors, 0),
       {WallDecor({{"roomwindow", 200, kSoft, kWood, kSky}}, 0.35, 0.65, 0.34, 0.36, 1, 0),
        WallDecor({{"frame", 90, kWood}, {"clock", 80}, {"poster", 84, {}, {}, kWhiteish}}, 0.04,
                  0.96, 0.14, 0.34, 9),
        Plank(tableware, 0.1, 0.9, 0.97, 1.0, "table", 230, 1, Hex(0xd9a86a)),
        Floor({{"chair", 110}}, 0.0, 0.12, 0.7, 0.74, 1, 1, 0),
        Floor({{"chair", 110}}, 0.88, 1.0, 0.7, 0.74, 1, 1, 0),
        Floor({{"cat", 90, kFur},
               {"basket", 80},
               {"bucket", 60},
               {"plant", 80, kGreen},
               {"crate", 90},
               {"pumpkin", 70, kPumpkin},
               {"vase", 50},
               {"lantern", 44}},
              0.03, 0.97, 0.5, 0.62, 8, 1, 0),
        Floor({{"cat", 100, kFur},
               {"dog", 110, kFur},
               {"ball", 60},
               {"basket", 90},
               {"bucket", 64},
               {"apple", 44, kFruit}},
              0.03, 0.97, 0.95, 1.0, 6)}},
      {"pantry",
       nullptr,
       Room(0.9, 0.93, kKitchenWalls, kFloors, 0),
       {Back("cabinet", 0.0, 1.0, 0.05, 0.93, kWood, 0),
        Plank(pantry, 0.03, 0.97, 0.25, 0.27, "shelf", 18),
        Plank(pantry, 0.03, 0.97, 0.47, 0.49, "shelf", 18),
        Plank(pantry, 0.03, 0.97, 0.69, 0.71, "shelf", 18),
        Floor({{"crate", 110},
               {"basket", 100},
               {"bucket", 70},
               {"cat", 100, kFur},
               {"pumpkin", 90, kPumpkin}},
              0.03, 0.97, 0.96, 1.0, 4, 2, 1)}},
      {"stove close-up",
       nullptr,
       Room(0.95, 0.97, kKitchenWalls, kFloors, 3),
       {WallDecor({{"clock", 96}, {"frame", 100, kWood}, {"poster", 96, {}, {}, kWhiteish}}, 0.05,
                  0.95, 0.34, 0.44, 4),
        Plank(wallShelf, 0.04, 0.48, 0.2, 0.22, "shelf", 44, 0),
        Plank(wallShelf, 0.52, 0.96, 0.2, 0.22, "shelf", 44, 0),
        Plank(wallShelf, 0.04, 0.96, 0.62, 0.64, "shelf", 44, 0),
        Back("cabinet", -0.02, 1.02, 0.84, 1.0, {Hex(0x74c0fc), Hex(0x8ce99a), Hex(0xffc078)}, 1),
        Plank(stove, -0.01, 1.01, 0.84, 0.86, "shelf", 24, 1, Hex(0xf1f3f5)),
        Floor({{"apple", 60, kFruit}}, 0.05, 0.95, 0.84, 0.84, 0, 1, 2)}},
      {"breakfast nook",
       nullptr,
       Room(0.74, 0.78, kKitchenWalls, kFloors, 1),
       {WallDecor({{"roomwindow", 300, kSoft, kWood, kSky}}, 0.55, 0.8, 0.5, 0.52, 1, 0),
        Plank({{"plant", 56, kGreen}, {"cup", 50}, {"vase", 44}, {"jar", 50}}, 0.5, 0.86, 0.56,
              0.58, "shelf", 16, 1, Hex(0xf1f3f5)),
        WallDecor({{"clock", 80}, {"frame", 90, kWood}, {"poster", 84, {}, {}, kWhiteish}}, 0.02,
                  0.48, 0.12, 0.5, 7),
        Plank({{"cup", 56},
               {"teapot", 80},
               {"fruitbowl", 90},
               {"platestack", 70},
               {"apple", 44, kFruit},
               {"jar", 56},
               {"toaster", 90}},
              0.04, 0.46, 0.9, 0.94, "table", 150, 1, Hex(0xd9a86a)),
        Floor({{"chair", 110}}, 0.46, 0.56, 0.9, 0.94, 1, 1, 0),
        Floor({{"cat", 100, kFur},
               {"dog", 110, kFur},
               {"basket", 90},
               {"bucket", 64},
               {"pumpkin", 80, kPumpkin},
               {"crate", 100},
               {"plant", 90, kGreen},
               {"ball", 60}},
              0.5, 0.98, 0.8, 1.0, 9)}},
  };
}

// Three lists feed all four table layouts: toys goes into six zones, shelfThings and wall into
// four each. After changing a slot, look at every layout that uses its list, not just the one
// being edited.
std::vector<Layout> LivingRoomLayouts() {
  // Smaller versions of things that also lie on the floor: a teddy is 50 here and 80 in toys, a
  // sailboat 60 and 90. The reading corner stacks three shelves only 0.19 apart, so the floor
  // sizes would not suit them.
  const std::vector<Slot> shelfThings = {
      {"books", 70}, {"books", 60},   {"bookstack", 56},     {"vase", 40},     {"globe", 52},
      {"teddy", 50}, {"blocks", 50},  {"plant", 44, kGreen}, {"sailboat", 60}, {"shell", 50},
      {"clock", 56}, {"lantern", 44}, {"pencilcup", 40},     {"jar", 44},      {"owl", 44}};
  // Besides the floor strips, this list also fills the upper shelf of the toy shelves layout, so a
  // kind added here must look right standing on a plank too.
  const std::vector<Slot> toys = {{"teddy", 80},     {"blocks", 80},     {"ball", 64},
                                  {"rocket", 56},    {"sailboat", 90},   {"present", 76},
                                  {"beachball", 70}, {"backpack", 70},   {"basket", 90},
                                  {"bookstack", 66}, {"cat", 100, kFur}, {"dog", 110, kFur},
                                  {"cushion", 80},   {"bucket", 64},     {"pumpkin", 76, kPumpkin},
                                  {"robot", 70},     {"telescope", 80},  {"submarine", 90},
                                  {"whale", 100},    {"flag", 60}};
  const std::vector<Slot> wall = {{"frame", 100, kWood},
                                  {"clock", 80},
                                  {"kite", 80},
                                  {"poster", 90, {}, {}, kWhiteish},
                                  {"balloons", 70}};
  // Furniture and the zones around it share the width. In the reading corner the cabinet ends at
  // 0.37, so the wall things start at 0.42 and the toys at 0.38. The sideboard covers 0.12 to
  // 0.88, which leaves 0.0 to 0.12 and 0.88 to 1.0 for a lamp or plant at each side; its Plank
  // uses 0.56 for both heights, exactly the cabinet's top. Widening a cabinet means narrowing its
  // neighbours.
  return {
      {"sofa and shelf", BuildLivingRoom},
      {"reading corner",
       nullptr,
       Room(0.72, 0.76, kRoomWalls, kFloors, 1),
       {Back("cabinet", 0.03, 0.37, 0.14, 0.8, kWood, 1),
        Plank(shelfThings, 0.04, 0.36, 0.33, 0.34, "shelf", 14),
        Plank(shelfThings, 0.04, 0.36, 0.52, 0.53, "shelf", 14),
        Plank(shelfThings, 0.04, 0.36, 0.71, 0.72, "shelf", 14),
        WallDecor(wall, 0.42, 0.97, 0.16, 0.52, 8),
        Floor({{"sofa", 300, {Hex(0x4dabf7), Hex(0xff8787), Hex(0x63e6be), Hex(0x9775fa)}}}, 0.5,
              0.75, 0.9, 0.93, 1, 1, 0),
        Floor({{"floorlamp", 100, kSoft}}, 0.82, 0.95, 0.88, 0.9, 1, 1, 0),
        Floor(toys, 0.38, 0.99, 0.8, 0.86, 4, 1, 0), Floor(toys, 0.38, 0.99, 0.94, 1.0, 8)}},
      {"play corner",
       nullptr,
       Room(0.52, 0.58, kRoomWalls, kFloors, 0),
       {WallDecor({{"roomwindow", 260, kSoft, kWood, kSky}}, 0.25, 0.75, 0.44, 0.48, 1, 0),
        WallDecor(wall, 0.03, 0.97, 0.15, 0.45, 5),
        Floor({{"rug", 520}}, 0.3, 0.7, 0.9, 0.92, 1, 1, 0),
        Plank({{"cup", 44}, {"teapot", 60}, {"fruitbowl", 70}, {"vase", 36}, {"apple", 34, kFruit}},
              0.6, 0.82, 0.76, 0.8, "table", 100, 1, Hex(0xd9a86a)),
        Floor(toys, 0.02, 0.98, 0.66, 0.8, 7, 1, 1), Floor(toys, 0.02, 0.98, 0.88, 1.0, 9, 2, 1)}},
      {"sideboard wall",
       nullptr,
       Room(0.8, 0.84, kRoomWalls, kFloors, 1),
       {Back("cabinet", 0.12, 0.88, 0.56, 0.82, kWood, 1),
        Plank({{"vase", 50},
               {"plant", 56, kGreen},
               {"clock", 70},
               {"lantern", 50},
               {"globe", 64},
               {"teapot", 76},
               {"books", 70},
               {"frame", 80, kWood},
               {"sailboat", 76},
               {"shell", 56}},
              0.12, 0.88, 0.56, 0.56, "shelf", 16),
        WallDecor(wall, 0.05, 0.95, 0.14, 0.42, 7),
        Floor({{"floorlamp", 100, kSoft}, {"plant", 90, kGreen}}, 0.0, 0.12, 0.86, 0.9, 1, 1, 0),
        Floor({{"floorlamp", 100, kSoft}, {"plant", 90, kGreen}}, 0.88, 1.0, 0.86, 0.9, 1, 1, 0),
        Floor(toys, 0.05, 0.95, 0.93, 1.0, 6)}},
      {"toy shelves",
       nullptr,
       Room(0.86, 0.9, kRoomWalls, kFloors, 0),
       {Plank(toys, 0.02, 0.98, 0.3, 0.32, "shelf", 40, 0),
        Plank(shelfThings, 0.02, 0.98, 0.58, 0.6, "shelf", 40, 0),
        WallDecor(wall, 0.05, 0.95, 0.66, 0.76, 4), Floor(toys, 0.02, 0.98, 0.92, 1.0, 8)}},
  };
}

std::vector<Layout> ClassroomLayouts() {
  // Used by the teacher's desk alone, where the things are seen from nearer than in the cubbies: a
  // globe is 90 here and 56 in cubby.
  const std::vector<Slot> deskThings = {
      {"globe", 90},   {"pencilcup", 56}, {"books", 90},   {"apple", 46, kFruit},
      {"cup", 56},     {"bookstack", 76}, {"ruler", 120},  {"plant", 60, kGreen},
      {"jar", 60},     {"vase", 46},      {"teddy", 70},   {"blocks", 70},
      {"present", 64}, {"lantern", 44},   {"sailboat", 76}};
  // Nine planks in three layouts draw on this list: two beside the blackboard, three in the
  // cubbies and four in the reading nook. The nook's planks are only 0.16 wide, so a wide new kind
  // has the least room there.
  const std::vector<Slot> cubby = {{"backpack", 70},  {"ball", 56},   {"books", 70},
                                   {"bookstack", 56}, {"basket", 80}, {"teddy", 56},
                                   {"blocks", 56},    {"crate", 76},  {"bucket", 56},
                                   {"pencilcup", 44}, {"globe", 56},  {"jar", 48},
                                   {"beachball", 56}, {"rocket", 44}, {"sailboat", 60},
                                   {"present", 56},   {"shell", 48},  {"pumpkin", 50, kPumpkin},
                                   {"owl", 40},       {"vase", 40}};
  const std::vector<Slot> wall = {{"poster", 100, {}, {}, kWhiteish},
                                  {"clock", 80},
                                  {"frame", 90, kWood},
                                  {"kite", 80},
                                  {"balloons", 60}};
  // The cubbies' planks, from 0.03 to 0.97 at 0.5, 0.7 and 0.89, must stay inside the cabinet,
  // which spans 0.02 to 0.98 and 0.34 to 0.9. The reading nook has a cabinet at each side, 0.0 to
  // 0.18 and 0.82 to 1.0, with planks inset by 0.01, and its wall things keep to 0.2 to 0.8
  // between them. The two halves mirror each other, so change both sides alike.
  return {
      {"desk rows", BuildClassroom},
      {"teacher's desk",
       nullptr,
       Room(0.78, 0.82, {Hex(0xfff4d6), Hex(0xe3f4ff), Hex(0xeaf7e4)}, kFloors, 0),
       {WallDecor({{"blackboard", 520, {Hex(0x2f6b4f), Hex(0x34495e)}}}, 0.3, 0.7, 0.5, 0.54, 1, 0),
        WallDecor(wall, 0.02, 0.98, 0.16, 0.5, 10),
        Plank(cubby, 0.02, 0.26, 0.62, 0.64, "shelf", 40, 0),
        Plank(cubby, 0.74, 0.98, 0.62, 0.64, "shelf", 40, 0),
        Plank(deskThings, 0.16, 0.84, 0.92, 0.96, "desk", 210, 1, Hex(0xc08a5a)),
        Floor(
            {{"backpack", 80}, {"ball", 60}, {"basket", 80}, {"bookstack", 66}, {"cat", 90, kFur}},
            0.02, 0.98, 0.8, 0.84, 5, 1, 0),
        Floor({{"backpack", 90}, {"ball", 64}, {"basket", 90}, {"chair", 100}}, 0.0, 0.15, 0.95,
              1.0, 1, 2, 0),
        Floor({{"backpack", 90}, {"ball", 64}, {"basket", 90}, {"chair", 100}}, 0.85, 1.0, 0.95,
              1.0, 1, 2, 0)}},
      {"cubbies",
       nullptr,
       Room(0.88, 0.9, {Hex(0xfff4d6), Hex(0xe3f4ff), Hex(0xfde8ef)}, kFloors, 1),
       {WallDecor({{"bunting", 620}}, 0.3, 0.7, 0.12, 0.13, 1, 0),
        WallDecor(wall, 0.02, 0.98, 0.14, 0.3, 3), Back("cabinet", 0.02, 0.98, 0.34, 0.9, kWood, 1),
        Plank(cubby, 0.03, 0.97, 0.5, 0.5, "shelf", 14),
        Plank(cubby, 0.03, 0.97, 0.7, 0.7, "shelf", 14),
        Plank(cubby, 0.03, 0.97, 0.89, 0.89, "shelf", 14),
        Floor({{"ball", 60}, {"backpack", 76}, {"apple", 40, kFruit}}, 0.03, 0.97, 0.96, 1.0, 2, 2,
              1)}},
      {"reading nook",
       nullptr,
       Room(0.5, 0.56, {Hex(0xeaf7e4), Hex(0xe3f4ff), Hex(0xfff4d6)}, kFloors, 0),
       {WallDecor(wall, 0.2, 0.8, 0.14, 0.42, 4), Back("cabinet", 0.0, 0.18, 0.1, 0.6, kWood, 0),
        Plank(cubby, 0.01, 0.17, 0.3, 0.3, "shelf", 12, 0),
        Plank(cubby, 0.01, 0.17, 0.45, 0.45, "shelf", 12, 0),
        Back("cabinet", 0.82, 1.0, 0.1, 0.6, kWood, 0),
        Plank(cubby, 0.83, 0.99, 0.3, 0.3, "shelf", 12, 0),
        Plank(cubby, 0.83, 0.99, 0.45, 0.45, "shelf", 12, 0),
        Floor({{"rug", 560}}, 0.3, 0.7, 0.84, 0.86, 1, 1, 0),
        Floor({{"chair", 90}, {"globe", 80}, {"plant", 80, kGreen}}, 0.2, 0.8, 0.62, 0.7, 3, 1, 0),
        Floor({{"bookstack", 70},
               {"teddy", 80},
               {"cushion", 80},
               {"backpack", 76},
               {"blocks", 76},
               {"ball", 60},
               {"books", 90},
               {"basket", 84},
               {"pencilcup", 50},
               {"apple", 44, kFruit},
               {"cat", 90, kFur},
               {"dog", 100, kFur}},
              0.02, 0.98, 0.78, 1.0, 10, 2, 1)}},
      {"art table",
       nullptr,
       Room(0.6, 0.66, {Hex(0xfff4d6), Hex(0xe3f4ff), Hex(0xfde8ef)}, kFloors, 1),
       {WallDecor(wall, 0.02, 0.98, 0.12, 0.44, 9),
        Plank({{"pencilcup", 60},
               {"jar", 60},
               {"cup", 56},
               {"books", 80},
               {"globe", 80},
               {"apple", 44, kFruit},
               {"vase", 50},
               {"plant", 60, kGreen},
               {"blocks", 64}},
              0.06, 0.94, 0.86, 0.9, "table", 170, 1, Hex(0xd9a86a)),
        Floor({{"chair", 100}}, 0.0, 0.06, 0.86, 0.9, 1, 1, 0),
        Floor({{"backpack", 80}, {"ball", 60}, {"basket", 84}, {"bookstack", 70}}, 0.02, 0.98, 0.96,
              1.0, 4, 2, 1)}},
  };
}

}  // namespace StageGen
