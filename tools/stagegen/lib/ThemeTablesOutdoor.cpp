// The outdoor themes' layouts: the first of each is the hand-built scene, the others are tables
// (a picnic, a hilltop, flower beds; a promenade, rock pools, a pier; a park, a crossing, a
// square; an orchard, a pen, a vegetable patch; a sledging hill, a market by night, a frozen
// pond; a fruit stand, a flower stand, a square with stalls; a lakeside, a night hike, a picnic
// by the tents).
#include "Themes.h"

namespace StageGen {

// Returns the layouts of seven outdoor themes, five for each: one entry that points at a builder
// function and four written as a backdrop with zones of slots. Small helpers in the unnamed
// namespace make the parts that recur, such as the land backdrop, the day sky and the far rows.
// Each layouts function fills its local slot lists and then places them in zones at different
// depths, often the same list twice. The builders are declared outside the unnamed namespace so
// that they link to their definitions. The tables are built anew on every call.
void BuildMeadow(Scene& s, uint64_t seed);
void BuildBeach(Scene& s, uint64_t seed);
void BuildStreet(Scene& s, uint64_t seed);
void BuildFarm(Scene& s, uint64_t seed);
void BuildWinter(Scene& s, uint64_t seed);
void BuildMarket(Scene& s, uint64_t seed);
void BuildCamp(Scene& s, uint64_t seed);

namespace {

// The colour constants of this file are filled from top to bottom when the program starts.
// Anything at file level that reads them, as kFarTrees does, has to stand below them, and the
// layouts functions must not run during another file's static initialization.
const std::vector<Rgb> kFlowers = {Hex(0xff6b8b), Hex(0xffd43b), Hex(0xb197fc), Hex(0xff922b),
                                   Hex(0xfaf5ff), Hex(0x74c0fc), Hex(0xf06595)};
const std::vector<Rgb> kGreens = {Hex(0x5cb85c), Hex(0x4caf50), Hex(0x74c365), Hex(0x3f9e4d)};
const std::vector<Rgb> kBushGreens = {Hex(0x3f9e4d), Hex(0x2f8a46), Hex(0x4c9a3b)};
const std::vector<Rgb> kTrunk = {Hex(0x9a6a42)};
// Third colour list of every tree slot, after a green and the trunk. Loose apples take kApple
// instead, so the two can be changed apart.
const std::vector<Rgb> kFruitC = {Hex(0xff4d4d), Hex(0xffa94d), Hex(0xffd43b)};
const std::vector<Rgb> kFur = {Hex(0xffa94d), Hex(0x868e96), Hex(0xf8f0e3), Hex(0x8d5a3b)};
const std::vector<Rgb> kRock = {Hex(0xadb5bd), Hex(0x9ca3ab), Hex(0xc3b9a8)};
const std::vector<Rgb> kCapC = {Hex(0xff5c5c), Hex(0xffa94d), Hex(0xb197fc)};
const std::vector<Rgb> kWhite = {Hex(0xffffff)};
const std::vector<Rgb> kWood = {Hex(0xc08a5a), Hex(0xa87a4a), Hex(0xd9a86a)};
// Second colour list of the flower slots, whose first is kFlowers. Tulips are given only the first
// list.
const std::vector<Rgb> kSun = {Hex(0xffd43b)};
const std::vector<Rgb> kPumpkin = {Hex(0xff922b), Hex(0xfab005)};
const std::vector<Rgb> kApple = {Hex(0xe8463c), Hex(0x82c91e), Hex(0xffc93c)};
// Colours both the haystacks and the ground of the hay field layout, so a new shade here changes
// the whole lower part of that picture as well.
const std::vector<Rgb> kHay = {Hex(0xf2c94c), Hex(0xe9b949)};
const std::vector<Rgb> kPink = {Hex(0xffa8b8), Hex(0xf7b5c5)};
// Ground of the sledging hill and the night market, and also the floor colours of the cabin porch,
// which is a Room backdrop.
const std::vector<Rgb> kSnow = {Hex(0xffffff), Hex(0xf1f7ff)};
const std::vector<Rgb> kFence = {Hex(0xfff4e0), Hex(0xd9a86a)};

// Shared by every theme with a daytime table except winter, which keeps its own paler sky list.
// The night layouts have local lists too, so a change here leaves them alone.
const std::vector<Rgb> kDaySky = {Hex(0x8fd3ff), Hex(0x74c0fc), Hex(0x9bb8f0), Hex(0x6fc3f5)};
const std::vector<Rgb> kGrass = {Hex(0x8fd17e), Hex(0x7cc66b), Hex(0x94d68a)};

// Hills are on unless a layout passes false, as flat places such as the square and the flower beds
// do. The pattern number is fixed at 0. A layout that needs another backdrop type, or a field past
// hills, has to write out the Backdrop itself, as the pond and the crossing do.
Backdrop Land(double line0, double line1, std::vector<Rgb> sky, std::vector<Rgb> ground,
              bool hills = true) {
  // The sky and ground lists are the call's own copies, so moving them leaves shared constants
  // such as kDaySky and kGrass filled for the next layout.
  return {BackdropType::Land, line0, line1, std::move(sky), std::move(ground), 0, hills};
}

// Sky things of a fine day.
Zone DaySky(double y1, int clouds) {
  // The top of the zone is fixed at 0.12, so y1 must not be smaller. DaySky(0.3, 4) gives heights
  // from 0.12 to 0.3, while the hay field's DaySky(0.12, 2) leaves one single height. Layouts with
  // a very low horizon line write their own Sky starting at 0.06 to get more room. The count is
  // for the whole zone, birds included, not for clouds alone.
  return Sky({{"cloud", 150, kWhite}, {"cloud", 110, kWhite}, {"bird", 56}}, 0.04, 0.96, 0.12, y1,
             clouds, 1);
}

// Makes a Floor zone over nearly the full width and then sets its overlap, so a far row has the
// value 0.2 whatever Floor put there. The slots come in by value: a shared list such as kFarTrees
// is copied on the way in, and the move empties only the copy.
Zone Far(std::vector<Slot> slots, double y0, double y1, int count) {
  Zone z = Floor(std::move(slots), 0.02, 0.98, y0, y1, count, 0, 0);
  z.overlap = 0.2;
  return z;
}

// A far row of trees: scenery, never a difference (it would hold a theme's differences).
Zone Treeline(std::vector<Slot> slots, double y0, double y1, int count) {
  // Built on Far, so it keeps the same width and the 0.2 overlap and differs only in the flag set
  // below. Use Far itself for a distant row that may hold differences, as the fences of the flower
  // beds and the barns do.
  Zone z = Far(std::move(slots), y0, y1, count);
  z.diffable = false;
  return z;
}

// Copies of this list make the tree rows of the picnic, hilltop and pond layouts. It reads
// kGreens, kBushGreens, kTrunk, kFruitC and kFlowers while the program starts, so moving it above
// any of them would make it read a list not yet filled.
const std::vector<Slot> kFarTrees = {{"tree", 60, kGreens, kTrunk, kFruitC},
                                     {"pine", 50, kGreens, kTrunk, kFruitC},
                                     {"bush", 70, kBushGreens, kTrunk, kFlowers}};

}  // namespace

// The order of the entries ties layouts to stage numbers, as in the indoor tables, so put a new
// one in only with that shift in mind. The same holds for the other themes below.
std::vector<Layout> MeadowLayouts() {
  // Only the picnic uses this list, and its zone shares the range 0.3 to 0.7 with the towel, so
  // the food stays over the cloth.
  const std::vector<Slot> picnic = {{"basket", 90}, {"fruitbowl", 90},     {"cup", 46},
                                    {"teapot", 70}, {"apple", 40, kApple}, {"platestack", 60},
                                    {"jar", 44},    {"balloons", 50}};
  // Four zones in three layouts draw on this list, and each asks for at least eight items. A long
  // list keeps those strips from repeating the same few kinds.
  const std::vector<Slot> ground = {{"flower", 54, kFlowers, kSun},
                                    {"cat", 90, kFur},
                                    {"owl", 56},
                                    {"telescope", 80},
                                    {"flag", 70},
                                    {"present", 60},
                                    {"chicken", 70, kWhite},
                                    {"crate", 80},
                                    {"tulip", 36, kFlowers},
                                    {"sunflower", 50},
                                    {"mushroom", 60, kCapC},
                                    {"rock", 80, kRock},
                                    {"bunny", 90, kWhite},
                                    {"snail", 70},
                                    {"ladybug", 50},
                                    {"butterfly", 56},
                                    {"fox", 100},
                                    {"dog", 100, kFur},
                                    {"backpack", 70},
                                    {"bench", 150, kWood},
                                    {"log", 120, kWood},
                                    {"beehive", 60},
                                    {"umbrella", 130}};
  // The flower beds are a close view, so every kind shared with ground is larger here: a ladybug
  // is 70 against 50, a bunny 120 against 90. Raise or lower the two lists together to keep that
  // difference.
  const std::vector<Slot> beds = {{"flower", 80, kFlowers, kSun},
                                  {"tulip", 56, kFlowers},
                                  {"sunflower", 80},
                                  {"mushroom", 90, kCapC},
                                  {"snail", 100},
                                  {"ladybug", 70},
                                  {"butterfly", 80},
                                  {"bunny", 120, kWhite},
                                  {"rock", 120, kRock},
                                  {"bucket", 80},
                                  {"basket", 110}};
  // The rows follow each backdrop's lines. The picnic's second line is 0.46 and its treeline
  // covers 0.46 to 0.52; the hilltop's is 0.76 and its treeline 0.76 to 0.8. Moving a line without
  // its treeline would leave the trees hanging in the sky or standing in the grass. The hilltop
  // keeps its horizon low in the picture, so that the kites have from 0.16 to 0.6 to fly in. In
  // the pond the boats stay at 0.38 to 0.4, between the far trees and the first strip of ground
  // things at 0.5.
  return {
      {"hills", BuildMeadow},
      {"picnic",
       nullptr,
       Land(0.4, 0.46, kDaySky, kGrass),
       {DaySky(0.3, 4), Treeline(kFarTrees, 0.46, 0.52, 7),
        Floor({{"tree", 170, kGreens, kTrunk, kFruitC}, {"windmill", 100, {Hex(0xf8f0e0)}}}, 0.02,
              0.98, 0.6, 0.64, 3, 1, 0),
        Floor({{"towel", 420}}, 0.3, 0.7, 0.86, 0.88, 1, 1, 0),
        Floor(picnic, 0.3, 0.7, 0.78, 0.86, 6, 2, 1), Floor(ground, 0.02, 0.98, 0.7, 1.0, 12)}},
      {"hilltop kites",
       nullptr,
       Land(0.7, 0.76, kDaySky, kGrass),
       {Sky({{"kite", 80}, {"balloons", 70}, {"bird", 60}, {"butterfly", 56}}, 0.04, 0.96, 0.16,
            0.6, 9, 1),
        DaySky(0.5, 4), Treeline(kFarTrees, 0.76, 0.8, 5),
        Floor(ground, 0.02, 0.98, 0.85, 1.0, 12)}},
      {"flower beds",
       nullptr,
       Land(0.24, 0.3, kDaySky, kGrass, false),
       {DaySky(0.16, 2), Far({{"fence", 230, kFence}}, 0.3, 0.33, 3),
        Floor(beds, 0.02, 0.98, 0.46, 0.62, 9, 1, 1), Floor(beds, 0.02, 0.98, 0.74, 1.0, 11)}},
      {"pond",
       nullptr,
       Backdrop{BackdropType::Shore, 0.3, 0.34, kDaySky, kGrass, 0, false},
       {DaySky(0.24, 3), Treeline(kFarTrees, 0.3, 0.33, 8),
        Floor({{"sailboat", 60}}, 0.05, 0.95, 0.38, 0.4, 2, 0, 1),
        Floor(ground, 0.02, 0.98, 0.5, 0.7, 8, 1, 0), Floor(ground, 0.02, 0.98, 0.76, 1.0, 11)}},
  };
}

std::vector<Layout> BeachLayouts() {
  const std::vector<Rgb> sand = {Hex(0xf6dca0), Hex(0xf3d58e), Hex(0xf8e2b4)};
  // Serves the promenade, the kites layout and the near strip of the sand close-up, at the same
  // sizes in all three.
  const std::vector<Slot> sandThings = {{"sandcastle", 110}, {"bucket", 60},      {"beachball", 64},
                                        {"shell", 50},       {"starfish", 56},    {"crab", 70},
                                        {"umbrella", 150},   {"towel", 200},      {"basket", 80},
                                        {"backpack", 70},    {"dog", 100, kFur},  {"turtle", 100},
                                        {"chest", 90},       {"rock", 90, kRock}, {"cup", 44},
                                        {"lantern", 44},     {"crate", 80},       {"anchor", 60}};
  // Larger than the same kinds in sandThings, since the rock pools are seen from close by: a crab
  // is 100 here and 70 there, a rock 150 and 90. Both strips of that layout use this one list.
  const std::vector<Slot> pool = {{"starfish", 80},     {"shell", 70},   {"crab", 100},
                                  {"rock", 150, kRock}, {"seaweed", 70}, {"bucket", 90},
                                  {"turtle", 130},      {"snail", 90}};
  // Takes only the two line heights, because type, sky and sand are the same in three of the
  // layouts. It holds sand by reference, which is fine while it is called only as the return list
  // is being built; it must not be stored in a layout or outlive this function.
  auto shore = [&](double a, double b) {
    return Backdrop{BackdropType::Shore, a, b, kDaySky, sand, 0, false};
  };
  // The two line heights set how much of each picture is sky. The kites layout puts them at 0.62
  // and 0.66 and has ten sky things between 0.14 and 0.55; the rock pools put them at 0.16 and
  // 0.2, with three sky things above 0.14 and nineteen pool things below. The sand close-up has
  // its lines at 0.08 and 0.1 and no sky zone at all. It writes its own Backdrop because it uses
  // two of the sand colours, not three.
  return {
      {"sands", BuildBeach},
      {"promenade",
       nullptr,
       shore(0.3, 0.34),
       {DaySky(0.24, 3), Sky({{"sailboat", 70}}, 0.05, 0.95, 0.39, 0.42, 3, 1),
        Floor({{"lighthouse", 80}, {"palm", 130, kGreens}}, 0.02, 0.98, 0.5, 0.52, 2, 0, 0),
        Floor({{"lamppost", 40},
               {"bench", 160, kWood},
               {"palm", 170, kGreens},
               {"umbrella", 150},
               {"sign", 70}},
              0.02, 0.98, 0.62, 0.68, 6, 1, 0),
        Floor(sandThings, 0.02, 0.98, 0.74, 1.0, 14)}},
      {"rock pools",
       nullptr,
       shore(0.16, 0.2),
       {Sky({{"bird", 60}, {"cloud", 130, kWhite}}, 0.04, 0.96, 0.06, 0.14, 3, 1),
        Floor(pool, 0.02, 0.98, 0.4, 0.62, 9, 1, 1), Floor(pool, 0.02, 0.98, 0.7, 1.0, 10)}},
      {"kites over the dunes",
       nullptr,
       shore(0.62, 0.66),
       {Sky({{"kite", 80}, {"balloons", 70}, {"bird", 60}, {"cloud", 150, kWhite}}, 0.04, 0.96,
            0.14, 0.55, 10, 1),
        Floor({{"sailboat", 60}}, 0.05, 0.95, 0.7, 0.72, 2, 0, 0),
        Floor(sandThings, 0.02, 0.98, 0.86, 1.0, 10)}},
      {"sand close-up",
       nullptr,
       Backdrop{BackdropType::Shore, 0.08, 0.1, kDaySky, {Hex(0xf6dca0), Hex(0xf3d58e)}, 0, false},
       {Floor({{"sandcastle", 170},
               {"bucket", 90},
               {"shell", 80},
               {"starfish", 90},
               {"crab", 110},
               {"beachball", 100},
               {"towel", 300},
               {"umbrella", 200},
               {"basket", 110},
               {"turtle", 150}},
              0.02, 0.98, 0.36, 0.62, 7, 1, 1),
        Floor(sandThings, 0.02, 0.98, 0.7, 1.0, 12)}},
  };
}

std::vector<Layout> StreetLayouts() {
  const std::vector<Rgb> pavement = {Hex(0xced4da), Hex(0xdee2e6), Hex(0xc9c2b8)};
  // Six zones in all four table layouts draw on this list, some of them strips only 0.06 high and
  // others 0.16, so a large new kind has to suit the narrow ones too.
  const std::vector<Slot> street = {{"lamppost", 40},
                                    {"mailbox", 50},
                                    {"hydrant", 44},
                                    {"bench", 150, kWood},
                                    {"sign", 70},
                                    {"trafficlight", 50},
                                    {"dog", 100, kFur},
                                    {"cat", 90, kFur},
                                    {"bush", 110, kBushGreens, kTrunk, kFlowers},
                                    {"tulip", 40, kFlowers},
                                    {"basket", 80},
                                    {"crate", 80},
                                    {"bucket", 60},
                                    {"backpack", 70},
                                    {"umbrella", 120},
                                    {"ball", 56},
                                    {"present", 64},
                                    {"plant", 60, kGreens},
                                    {"balloons", 70},
                                    {"bird", 56},
                                    {"flag", 60},
                                    {"barrel", 60, kWood},
                                    {"bench", 150, kWood},
                                    {"pumpkin", 70, kPumpkin},
                                    {"teddy", 56}};
  // The crossing is the one layout that fills the eighth field of Backdrop, with 0.46, which Land
  // has no parameter for. Its cars stand at 0.49 to 0.52, just below that height, and the street
  // things keep clear of them by starting at 0.62, so these numbers have to move together. In the
  // shop fronts the buildings stand at 0.76 to 0.78, right at the first line, and go through
  // Floor, not Far, because they are large: a shop is 280 there against 120 in the crossing's far
  // row.
  return {
      {"houses", BuildStreet},
      {"park corner",
       nullptr,
       Land(0.7, 0.74, kDaySky, kGrass),
       {Sky({{"kite", 70}, {"balloons", 70}, {"bird", 56}}, 0.05, 0.95, 0.14, 0.36, 5, 1),
        DaySky(0.3, 3),
        Far({{"house", 120}, {"shop", 130}, {"tree", 70, kGreens, kTrunk, kFruitC}}, 0.74, 0.76, 6),
        Floor({{"tree", 200, kGreens, kTrunk, kFruitC}}, 0.02, 0.98, 0.8, 0.84, 2, 1, 0),
        Floor(street, 0.02, 0.98, 0.86, 1.0, 12)}},
      {"crossing",
       nullptr,
       Backdrop{BackdropType::Land, 0.28, 0.3, kDaySky, pavement, 0, false, 0.46},
       {DaySky(0.18, 2), Far({{"house", 110}, {"shop", 120}}, 0.31, 0.33, 6),
        Floor({{"car", 200}, {"car", 170}}, 0.02, 0.98, 0.49, 0.52, 3, 1, 0),
        Floor(street, 0.02, 0.98, 0.62, 0.78, 7, 1, 1), Floor(street, 0.02, 0.98, 0.86, 1.0, 10)}},
      {"square",
       nullptr,
       Land(0.62, 0.66, kDaySky, pavement, false),
       {Sky({{"balloons", 70}, {"kite", 70}, {"bird", 56}}, 0.05, 0.95, 0.2, 0.5, 8, 1),
        DaySky(0.3, 3), Far({{"shop", 200}, {"house", 180}}, 0.66, 0.68, 5),
        Floor({{"stall", 190}, {"tree", 150, kGreens, kTrunk, kFruitC}}, 0.02, 0.98, 0.8, 0.84, 2,
              1, 0),
        Floor(street, 0.02, 0.98, 0.86, 1.0, 12)}},
      {"shop fronts",
       nullptr,
       Land(0.78, 0.8, kDaySky, {Hex(0xced4da), Hex(0xdee2e6)}, false),
       {Sky({{"balloons", 70}, {"bird", 56}, {"kite", 70}, {"cloud", 130, kWhite}}, 0.04, 0.96,
            0.06, 0.24, 7, 1),
        Floor({{"shop", 280}, {"house", 250}}, 0.0, 1.0, 0.76, 0.78, 3, 1, 0),
        Floor(street, 0.02, 0.98, 0.8, 0.86, 8, 2, 0), Floor(street, 0.02, 0.98, 0.9, 1.0, 12)}},
  };
}

std::vector<Layout> FarmLayouts() {
  // Used by the orchard, the pen and the hay field. Large animals set the scale, a cow at 170 next
  // to a chicken at 70, so resize them together.
  const std::vector<Slot> yard = {{"chicken", 70, kWhite},
                                  {"pig", 120, kPink},
                                  {"cow", 170},
                                  {"dog", 100, kFur},
                                  {"cat", 90, kFur},
                                  {"bunny", 80, kWhite},
                                  {"haystack", 120, kHay},
                                  {"pumpkin", 80, kPumpkin},
                                  {"crate", 90},
                                  {"basket", 80},
                                  {"bucket", 64},
                                  {"scarecrow", 90},
                                  {"mailbox", 50},
                                  {"sign", 70},
                                  {"log", 120, kWood},
                                  {"rock", 80, kRock},
                                  {"beehive", 60},
                                  {"lantern", 44}};
  // For the vegetable patch alone, where the shared kinds are larger than in yard: a pumpkin is
  // 100 against 80 and a scarecrow 130 against 90.
  const std::vector<Slot> patch = {{"pumpkin", 100, kPumpkin},
                                   {"sunflower", 70},
                                   {"tulip", 50, kFlowers},
                                   {"basket", 100},
                                   {"bucket", 80},
                                   {"crate", 110},
                                   {"scarecrow", 130},
                                   {"chicken", 90, kWhite},
                                   {"bunny", 100, kWhite},
                                   {"snail", 80},
                                   {"apple", 50, kApple},
                                   {"mushroom", 70, kCapC}};
  // The zones step down the picture from far to near. In the pen the barn and trees stand at 0.62
  // to 0.64, the fence at 0.72 to 0.74 and the animals from 0.8 on, so the fence stays behind the
  // animals; lowering it past 0.8 would mix it with them. The orchard keeps the same order, with
  // its big trees at 0.64 to 0.7 and the yard things from 0.76. The vegetable patch and the hay
  // field have their horizon near the top and fill the rest with two strips of things.
  return {
      {"farmyard", BuildFarm},
      {"orchard",
       nullptr,
       Land(0.36, 0.42, kDaySky, kGrass),
       {DaySky(0.26, 3), Far({{"barn", 170}, {"windmill", 90, {Hex(0xf8f0e0)}}}, 0.44, 0.48, 1),
        Far({{"silo", 60}, {"tree", 70, kGreens, kTrunk, kFruitC}}, 0.44, 0.48, 3),
        Floor({{"tree", 190, kGreens, kTrunk, kFruitC}}, 0.02, 0.98, 0.64, 0.7, 5, 1, 0),
        Floor(yard, 0.02, 0.98, 0.76, 1.0, 13)}},
      {"pen",
       nullptr,
       Land(0.56, 0.62, kDaySky, kGrass),
       {DaySky(0.4, 4), Far({{"barn", 200}}, 0.62, 0.64, 1),
        Far({{"tree", 80, kGreens, kTrunk, kFruitC}, {"silo", 60}}, 0.62, 0.64, 4),
        Floor({{"fence", 240, kFence}}, 0.02, 0.98, 0.72, 0.74, 4, 1, 0),
        Floor(yard, 0.02, 0.98, 0.8, 1.0, 12)}},
      {"vegetable patch",
       nullptr,
       Land(0.22, 0.28, kDaySky, {Hex(0xb08a5a), Hex(0xa8825a)}, false),
       {DaySky(0.16, 2), Far({{"fence", 230, kFence}}, 0.3, 0.34, 3),
        Far({{"tractor", 150}}, 0.3, 0.34, 1), Floor(patch, 0.02, 0.98, 0.46, 0.62, 9, 1, 1),
        Floor(patch, 0.02, 0.98, 0.74, 1.0, 10)}},
      {"hay field",
       nullptr,
       Land(0.16, 0.2, kDaySky, kHay, false),
       {DaySky(0.12, 2), Far({{"barn", 120}, {"tractor", 90}}, 0.2, 0.22, 2),
        Floor({{"haystack", 140, kHay},
               {"scarecrow", 110},
               {"bird", 60},
               {"chicken", 80, kWhite},
               {"pumpkin", 80, kPumpkin},
               {"crate", 90},
               {"bunny", 90, kWhite},
               {"sunflower", 60},
               {"basket", 90}},
              0.02, 0.98, 0.4, 0.66, 10, 1, 1),
        Floor(yard, 0.02, 0.98, 0.76, 1.0, 10)}},
  };
}

std::vector<Layout> WinterLayouts() {
  // Sky of the sledging hill and the frozen pond. The night market takes nightSky, and the cabin
  // porch has walls in place of a sky.
  const std::vector<Rgb> winterSky = {Hex(0xa5c8f0), Hex(0x9bb8f0), Hex(0xb8d4ec)};
  const std::vector<Rgb> nightSky = {Hex(0x2b3a67), Hex(0x34406e)};
  // The only ground list of three layouts, two strips in each. The cabin porch writes its own,
  // where a sled is 140 against 110 and a snowman 110 against 80, as it is seen from nearer.
  const std::vector<Slot> snowThings = {{"snowman", 80},
                                        {"sled", 110},
                                        {"present", 64},
                                        {"fox", 100},
                                        {"bunny", 80, kWhite},
                                        {"owl", 56},
                                        {"dog", 100, kFur},
                                        {"lantern", 44},
                                        {"bench", 150, kWood},
                                        {"mailbox", 50},
                                        {"sign", 70},
                                        {"crate", 80},
                                        {"basket", 80},
                                        {"backpack", 70},
                                        {"log", 120, kWood},
                                        {"rock", 80, kRock},
                                        {"bird", 56},
                                        {"lamppost", 40},
                                        {"cat", 90, kFur},
                                        {"chest", 80, kWood},
                                        {"shop", 140},
                                        {"sled", 110},
                                        {"cup", 44},
                                        {"teapot", 64},
                                        {"barrel", 64, kWood},
                                        {"bucket", 60},
                                        {"flag", 70},
                                        {"telescope", 80},
                                        {"pumpkin", 70, kPumpkin}};
  // The night market leaves out DaySky, which would bring in white clouds and birds, and has one
  // zone for a single moon and another for six stars, both ending above its first line at 0.28.
  // The frozen pond is a Land backdrop with two pale blue ground colours, not a Shore one. The
  // cabin porch spells out a Room backdrop because the Room helper of the indoor tables is local
  // to that file; its planks of wood are the wall colours and kSnow the floor.
  return {
      {"village", BuildWinter},
      {"sledging hill",
       nullptr,
       Land(0.16, 0.2, winterSky, kSnow),
       {Sky({{"cloud", 120, kWhite}, {"bird", 56}}, 0.04, 0.96, 0.06, 0.14, 3, 1),
        Far({{"pine", 44, kGreens}, {"house", 80}}, 0.2, 0.24, 8),
        Floor(snowThings, 0.02, 0.98, 0.4, 0.6, 9, 1, 0),
        Floor(snowThings, 0.02, 0.98, 0.72, 1.0, 12)}},
      {"night market",
       nullptr,
       Land(0.28, 0.32, nightSky, kSnow, false),
       {Sky({{"moon", 80, {Hex(0xfff3bf)}}}, 0.06, 0.94, 0.14, 0.2, 1, 0),
        Sky({{"star", 40, {Hex(0xffe066)}}}, 0.04, 0.96, 0.06, 0.24, 6, 1),
        Far({{"shop", 110}, {"house", 100}}, 0.32, 0.34, 6),
        Floor({{"stall", 300}}, 0.02, 0.98, 0.64, 0.68, 2, 1, 0),
        Floor({{"lamppost", 44}}, 0.02, 0.98, 0.62, 0.66, 2, 1, 0),
        Floor(snowThings, 0.02, 0.98, 0.42, 0.56, 6, 1, 0),
        Floor(snowThings, 0.02, 0.98, 0.76, 1.0, 12)}},
      {"frozen pond",
       nullptr,
       Land(0.24, 0.3, winterSky, {Hex(0xd0ebff), Hex(0xe7f5ff)}, false),
       {Sky({{"cloud", 120, kWhite}, {"bird", 56}}, 0.04, 0.96, 0.06, 0.18, 3, 1),
        Treeline({{"pine", 60, kGreens}}, 0.3, 0.34, 9),
        Floor(snowThings, 0.02, 0.98, 0.48, 0.64, 9, 1, 1),
        Floor(snowThings, 0.02, 0.98, 0.76, 1.0, 10)}},
      {"cabin porch",
       nullptr,
       Backdrop{BackdropType::Room, 0.66, 0.7, {Hex(0xc08a5a), Hex(0xa87a4a)}, kSnow, 1, false},
       {WallDecor({{"lantern", 60}, {"flag", 70}, {"clock", 80}, {"frame", 90, kWood}}, 0.05, 0.95,
                  0.14, 0.4, 5),
        Plank({{"cup", 50},
               {"teapot", 70},
               {"present", 60},
               {"lantern", 50},
               {"jar", 50},
               {"pumpkin", 60, kPumpkin}},
              0.5, 0.96, 0.6, 0.62, "shelf", 16, 1, Hex(0x8c6b4a)),
        Floor({{"sled", 140},
               {"snowman", 110},
               {"present", 76},
               {"dog", 110, kFur},
               {"cat", 90, kFur},
               {"basket", 90},
               {"barrel", 76, kWood},
               {"bucket", 64},
               {"backpack", 80},
               {"owl", 64}},
              0.02, 0.98, 0.8, 1.0, 13)}},
  };
}

std::vector<Layout> MarketLayouts() {
  // Goes on the table of the fruit stand and on all three planks of the shop counter, so each kind
  // has to look right standing on a plank.
  const std::vector<Slot> produce = {
      {"fruitbowl", 90}, {"apple", 42, kApple}, {"pumpkin", 70, kPumpkin},
      {"jar", 50},       {"basket", 84},        {"crate", 84},
      {"pot", 70},       {"cup", 46},           {"teapot", 70},
      {"vase", 44},      {"platestack", 64},    {"plant", 54, kGreens},
      {"bucket", 60},    {"present", 60}};
  const std::vector<Slot> flowers = {{"tulip", 40, kFlowers}, {"flower", 54, kFlowers, kSun},
                                     {"sunflower", 50},       {"vase", 50},
                                     {"plant", 60, kGreens},  {"bucket", 64},
                                     {"basket", 80},          {"jar", 50}};
  // The name is wider than the content: the slots are animals, street furniture and goods. They
  // fill the open ground of the fruit stand, the flower stand and the town square.
  const std::vector<Slot> people = {
      {"cat", 90, kFur},    {"dog", 100, kFur},    {"bench", 150, kWood},
      {"sign", 70},         {"lamppost", 40},      {"balloons", 70},
      {"umbrella", 130},    {"crate", 90},         {"basket", 84},
      {"bird", 56},         {"backpack", 70},      {"lantern", 44},
      {"flag", 60},         {"barrel", 64, kWood}, {"bottle", 40, {Hex(0x8ce99a)}},
      {"chest", 80, kWood}, {"mailbox", 50},       {"hydrant", 44},
      {"teddy", 56}};
  // Stands and the things beside them divide the width. The fruit stand's table ends at 0.58 and
  // its crates start at 0.6; the flower stand's two planks end at 0.62 and the umbrella starts at
  // 0.65. At the shop counter the counter runs from 0.22 to 1.0, so the floor things keep to 0.02
  // to 0.18, and the wall things at 0.58 to 0.6 hang between the lower shelf at 0.46 and the
  // counter at 0.9. Widening a stand without moving its neighbour makes the two cover each other.
  return {
      {"stalls", BuildMarket},
      {"fruit stand",
       nullptr,
       Land(0.3, 0.36, kDaySky, {Hex(0xe9d8c0), Hex(0xdccab0)}, false),
       {Sky({{"bunting", 620}}, 0.3, 0.7, 0.12, 0.14, 1, 0), DaySky(0.26, 2),
        Plank(produce, 0.02, 0.58, 0.52, 0.72, "table", 120, 1, Hex(0xd9a86a)),
        Floor({{"crate", 110}, {"basket", 100}, {"pumpkin", 90, kPumpkin}}, 0.6, 0.98, 0.5, 0.7, 4,
              1, 0),
        Floor(people, 0.02, 0.98, 0.8, 1.0, 10)}},
      {"flower stand",
       nullptr,
       Land(0.2, 0.24, kDaySky, {Hex(0xe9d8c0), Hex(0xdccab0)}, false),
       {DaySky(0.14, 2),
        Far({{"shop", 120}, {"house", 110}, {"tree", 70, kGreens, kTrunk, kFruitC}}, 0.24, 0.26, 6),
        Floor(people, 0.02, 0.98, 0.4, 0.6, 6, 1, 0),
        Plank(flowers, 0.04, 0.62, 0.72, 0.74, "shelf", 46, 1, Hex(0xa87a4a)),
        Plank(flowers, 0.04, 0.62, 0.9, 0.92, "table", 90, 2, Hex(0xc08a5a)),
        Floor({{"umbrella", 200}}, 0.65, 0.95, 0.78, 0.8, 1, 1, 0),
        Floor(people, 0.02, 0.98, 0.88, 1.0, 10)}},
      {"town square",
       nullptr,
       Land(0.44, 0.5, kDaySky, {Hex(0xced4da), Hex(0xdee2e6)}, false),
       {DaySky(0.3, 3), Far({{"house", 160}, {"shop", 170}}, 0.5, 0.52, 6),
        Floor({{"stall", 200}}, 0.02, 0.98, 0.7, 0.72, 3, 1, 0),
        Floor(people, 0.02, 0.98, 0.8, 1.0, 14)}},
      {"shop counter",
       nullptr,
       Backdrop{BackdropType::Room,
                0.9,
                0.93,
                {Hex(0xfff3e0), Hex(0xe6f4ea), Hex(0xfde8ef)},
                {Hex(0xc8a27a)},
                3,
                false},
       {Plank(produce, 0.03, 0.97, 0.22, 0.24, "shelf", 40, 0),
        Plank(produce, 0.03, 0.97, 0.46, 0.48, "shelf", 40, 0),
        Plank(produce, 0.22, 1.0, 0.9, 0.92, "table", 200, 1, Hex(0xd9a86a)),
        Floor({{"cat", 90, kFur},
               {"basket", 84},
               {"crate", 90},
               {"bucket", 64},
               {"pumpkin", 80, kPumpkin}},
              0.02, 0.18, 0.7, 1.0, 3, 2, 1),
        WallDecor({{"clock", 64}, {"sign", 44}, {"frame", 64, kWood}}, 0.05, 0.95, 0.58, 0.6, 3)}},
  };
}

std::vector<Layout> CampLayouts() {
  // Used by the night hike only; the lakeside and the close-up take kDaySky, so the three colours
  // here can be darkened without touching the day pictures.
  const std::vector<Rgb> duskSky = {Hex(0x4c5c9c), Hex(0x6a5ca8), Hex(0x3b4a80)};
  // Ground of the three open-air tables, by day and by night alike. The tent has its own floor
  // colours.
  const std::vector<Rgb> forest = {Hex(0x5a9a5a), Hex(0x4c8c55)};
  // Six zones use this list: one at the lakeside, three on the night hike and two in the close-up.
  // It mixes small things, such as a bottle at 40, with a fence at 200, so narrow strips have to
  // cope with both.
  const std::vector<Slot> campThings = {{"lantern", 44},
                                        {"backpack", 70},
                                        {"telescope", 80},
                                        {"flag", 70},
                                        {"barrel", 60, kWood},
                                        {"bottle", 40, {Hex(0x8ce99a)}},
                                        {"butterfly", 50},
                                        {"ladybug", 44},
                                        {"fence", 200, kFence},
                                        {"log", 120, kWood},
                                        {"rock", 80, kRock},
                                        {"mushroom", 60, kCapC},
                                        {"owl", 56},
                                        {"fox", 100},
                                        {"bunny", 80, kWhite},
                                        {"snail", 70},
                                        {"pot", 70},
                                        {"cup", 44},
                                        {"bucket", 60},
                                        {"basket", 80},
                                        {"crate", 80},
                                        {"sign", 70},
                                        {"teapot", 64},
                                        {"bush", 100, kBushGreens, kTrunk, kFlowers},
                                        {"flower", 50, kFlowers, kSun}};
  // The night hike is the fullest table here: its three strips of camp things ask for 5, 8 and 14
  // items, 27 in all, at 0.54 to 0.62, 0.64 to 0.8 and 0.84 to 1.0. The gaps between the strips
  // keep the rows apart. Its sky has one moon and, in a zone of their own, nine stars and
  // fireflies. Inside the tent the wall things end at 0.36, the shelf stands at 0.56 to 0.58 and
  // the floor things start at 0.78, just below the second line at 0.74, so keep that order when
  // shifting any of them.
  return {
      {"clearing", BuildCamp},
      {"lakeside",
       nullptr,
       Backdrop{BackdropType::Shore, 0.36, 0.4, kDaySky, forest, 0, false},
       {DaySky(0.26, 3), Treeline({{"pine", 50, kGreens}}, 0.37, 0.4, 10),
        Floor({{"sailboat", 80}}, 0.05, 0.95, 0.44, 0.46, 2, 0, 1),
        Floor({{"pine", 140, kGreens}, {"tree", 150, kGreens, kTrunk, kFruitC}}, 0.02, 0.98, 0.66,
              0.7, 3, 1, 0),
        Floor({{"tent", 200}, {"campfire", 90}}, 0.1, 0.9, 0.76, 0.8, 2, 2, 0),
        Floor(campThings, 0.02, 0.98, 0.74, 1.0, 14)}},
      {"night hike",
       nullptr,
       Land(0.46, 0.52, duskSky, forest),
       {Sky({{"moon", 90, {Hex(0xfff3bf)}}}, 0.06, 0.94, 0.12, 0.3, 1, 0),
        Sky({{"star", 50, {Hex(0xffe066)}}, {"firefly", 60, {Hex(0xfff3a0)}}}, 0.04, 0.96, 0.08,
            0.4, 9, 1),
        Treeline({{"pine", 60, kGreens}}, 0.52, 0.56, 8),
        Floor({{"tent", 220}}, 0.1, 0.9, 0.7, 0.72, 2, 1, 0),
        Floor({{"pine", 130, kGreens}}, 0.02, 0.98, 0.66, 0.7, 2, 1, 0),
        Floor({{"campfire", 90}}, 0.1, 0.9, 0.84, 0.88, 1, 2, 0),
        Floor(campThings, 0.02, 0.98, 0.54, 0.62, 5, 1, 0),
        Floor(campThings, 0.02, 0.98, 0.64, 0.8, 8, 1, 0),
        Floor(campThings, 0.02, 0.98, 0.84, 1.0, 14)}},
      {"camp close-up",
       nullptr,
       Land(0.2, 0.26, kDaySky, forest, false),
       {Treeline({{"pine", 80, kGreens}}, 0.27, 0.3, 6),
        Floor({{"tent", 260}}, 0.1, 0.9, 0.6, 0.64, 1, 1, 0),
        Floor({{"campfire", 110}}, 0.1, 0.9, 0.86, 0.9, 1, 2, 0),
        Floor(campThings, 0.02, 0.98, 0.44, 0.62, 9, 1, 1),
        Floor(campThings, 0.02, 0.98, 0.74, 1.0, 10)}},
      {"tent inside",
       nullptr,
       Backdrop{BackdropType::Room,
                0.7,
                0.74,
                {Hex(0xffd8a8), Hex(0xffc9c9), Hex(0xd3f9d8)},
                {Hex(0x8c6b4a), Hex(0x7a5c40)},
                1,
                false},
       {WallDecor({{"lantern", 60}, {"frame", 80, kWood}, {"clock", 70}}, 0.05, 0.95, 0.14, 0.36,
                  4),
        Plank({{"cup", 50},
               {"teapot", 70},
               {"lantern", 50},
               {"bottle", 44, {Hex(0x8ce99a)}},
               {"books", 70},
               {"jar", 50},
               {"mushroom", 50, kCapC}},
              0.06, 0.5, 0.56, 0.58, "shelf", 16, 1, Hex(0xa87a4a)),
        Floor({{"backpack", 90},
               {"cushion", 90},
               {"basket", 90},
               {"telescope", 100},
               {"bucket", 70},
               {"crate", 90},
               {"bookstack", 70},
               {"ball", 60},
               {"teddy", 80},
               {"pot", 76},
               {"cup", 50}},
              0.02, 0.98, 0.78, 1.0, 13)}},
  };
}

}  // namespace StageGen
