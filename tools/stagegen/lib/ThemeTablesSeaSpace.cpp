// The underwater and space layouts: the first of each is the hand-built scene, the others are
// tables (a kelp forest, a wreck, open water, a lagoon; a moon base, a space station, a
// planet's surface, an alien garden).
#include "Themes.h"

namespace StageGen {

// Each layout here is data: colour lists feed the slot tables, the slot tables feed Sky() and
// Floor() entries, and those entries sit beside a backdrop in a Layout. Two functions hand the
// finished lists to callers, by value and built afresh on each call. Two layouts name a builder
// function instead and carry no table. The file-level vectors are filled during static
// initialisation, in the order written, so neither function may be called from another file's
// static initialiser, where the vectors might still be empty.
void BuildUnderwater(Scene& s, uint64_t seed);
// Declared outside the unnamed namespace so that the name keeps external linkage; moved inside it,
// the name would mean a separate function private to this file. The signature has to stay
// assignable to the builder field of Layout, because SpaceLayouts() stores the function there
// without calling it.
void BuildSpace(Scene& s, uint64_t seed);

namespace {

// The palettes have to stay above the slot tables, since those read them while being initialised
// and a vector defined further down would not be constructed yet.
const std::vector<Rgb> kFish = {Hex(0xffa94d), Hex(0xffd43b), Hex(0xff6b6b), Hex(0xf783ac),
                                Hex(0x69db7c), Hex(0x9775fa), Hex(0x4dabf7), Hex(0xff922b)};
// Shared well beyond coral: shells, clams, octopuses, jellyfish and crockery take it too, so a
// change here recolours much of every table-driven sea layout.
const std::vector<Rgb> kCoral = {Hex(0xff8787), Hex(0xf783ac), Hex(0xffa94d), Hex(0xb197fc),
                                 Hex(0xffd8a8)};
const std::vector<Rgb> kKelp = {Hex(0x40c057), Hex(0x2f9e44), Hex(0x69db7c)};
const std::vector<Rgb> kStone = {Hex(0x8a94a8), Hex(0x9aa3b5)};
const std::vector<Rgb> kWood = {Hex(0xa8703c), Hex(0xc08a5a)};
// Passed as the second colour list of a slot, after kWood, for the chest and the wheel.
const std::vector<Rgb> kGold = {Hex(0xffd43b)};
// Used on both sides of the file: the anchor under water, the barrels in space.
const std::vector<Rgb> kMetal = {Hex(0xadb5bd), Hex(0xdee2e6), Hex(0xced4da)};
const std::vector<Rgb> kWhale = {Hex(0x5c7cfa), Hex(0x748ffc), Hex(0x66a3d9)};
const std::vector<Rgb> kWater = {Hex(0x5ec5e8), Hex(0x4fb3d9), Hex(0x6fcde0)};
const std::vector<Rgb> kSand = {Hex(0xf5dca0), Hex(0xeed49a)};
const std::vector<Rgb> kNight = {Hex(0x2b2d6e), Hex(0x3b2a6b), Hex(0x1f3a68)};
// Serves both as the ground colours in Night() and as the colours of rocks and asteroids, so the
// two change together.
const std::vector<Rgb> kMoonGround = {Hex(0xbfc4d0), Hex(0xc9b8d8), Hex(0xd8c3a5)};
const std::vector<Rgb> kStar = {Hex(0xffe066)};

// A slot reads as name, size, then up to two colour lists; a slot that stops early, such as the
// snail, leaves the remaining fields at their defaults. The kelp forest and the wreck each use
// this table for two bands and the lagoon for one, so an edit reaches all three. Open water keeps
// its own short list.
const std::vector<Slot> kSeaFloor = {{"starfish", 52, kCoral},
                                     {"shell", 50, kCoral},
                                     {"crab", 80, {Hex(0xff6b6b)}},
                                     {"clam", 80, kCoral},
                                     {"urchin", 70, {Hex(0x9775fa), Hex(0x364fc7)}},
                                     {"coral", 110, kCoral},
                                     {"rock", 130, kStone},
                                     {"octopus", 110, kCoral},
                                     {"chest", 120, kWood, kGold},
                                     {"anchor", 80, kMetal},
                                     {"barrel", 70, kWood},
                                     {"bottle", 44, {Hex(0x8ce99a), Hex(0x74c0fc)}},
                                     {"vase", 60, {Hex(0xe8590c), Hex(0xd9480f)}},
                                     {"snail", 70},
                                     {"lantern", 44},
                                     {"wheel", 90, kWood, kGold},
                                     {"crate", 90},
                                     {"bucket", 56},
                                     {"teapot", 60, kCoral},
                                     {"cup", 40, kCoral},
                                     {"sailboat", 70},
                                     {"jar", 50, kCoral},
                                     {"pot", 70, kCoral}};
// Used by the kelp forest and open water. The wreck and the lagoon spell out shorter lists with
// smaller sizes, for example fish at 60 instead of 80, and do not follow changes made here.
const std::vector<Slot> kSwimmers = {{"fish", 80, kFish},
                                     {"pufferfish", 80, kFish},
                                     {"seahorse", 50, kFish},
                                     {"jellyfish", 70, kCoral},
                                     {"turtle", 140, {Hex(0x8fd16a)}},
                                     {"ray", 130, {Hex(0x748ffc), Hex(0xb197fc)}},
                                     {"bubbles", 40, {Hex(0xe7f5ff)}}};

// Shared by the moon base and the space station. The latter also has a separate entry for one
// station at 420, against 200 here, so the two sizes are set independently.
const std::vector<Slot> kSpaceSky = {{"planet", 120},
                                     {"star", 40, kStar},
                                     {"comet", 160},
                                     {"ufo", 110},
                                     {"satellite", 110},
                                     {"rocket", 70},
                                     {"asteroid", 80, kMoonGround},
                                     {"galaxy", 120},
                                     {"probe", 80},
                                     {"station", 200},
                                     {"moon", 90},
                                     {"sun", 110}};
// Fills both floor bands of the moon base and of the planet surface. The alien garden repeats some
// of these names in its own list, so a new size or colour has to be entered there as well.
const std::vector<Slot> kMoonBase = {{"rover", 140},
                                     {"lander", 120},
                                     {"flag", 80},
                                     {"dish", 100},
                                     {"telescope", 90},
                                     {"robot", 80},
                                     {"dome", 200},
                                     {"helmet", 60},
                                     {"crate", 80},
                                     {"rock", 90, kMoonGround},
                                     {"alien", 70},
                                     {"astronaut", 80},
                                     {"lantern", 44},
                                     {"plant", 54, {Hex(0x51cf66)}},
                                     {"backpack", 64},
                                     {"barrel", 60, kMetal},
                                     {"bottle", 40, {Hex(0x74c0fc)}},
                                     {"bucket", 56},
                                     {"ufo", 100},
                                     {"satellite", 90}};

// The fields are filled by position, so the order must match Backdrop. Both lines are plain
// doubles and a swap would compile unnoticed; callers here pass the smaller one first.
Backdrop Sea(double line0, double line1) {
  return {BackdropType::Sea, line0, line1, kWater, kSand, 0, false};
}
// Callers pass line0 no greater than line1; the space station passes 1.2 for both, past 1.0, the
// largest coordinate given to its entries, and has no Floor() entry.
Backdrop Night(double line0, double line1) {
  return {BackdropType::Space, line0, line1, kNight, kMoonGround, 0, false};
}

}  // namespace

std::vector<Layout> UnderwaterLayouts() {
  return {
      {"reef", BuildUnderwater},
      {"kelp forest",
       nullptr,
       Sea(0.68, 0.72),
       {Floor({{"seaweed", 120, kKelp}}, 0.02, 0.98, 0.74, 0.8, 5, 1, 0),
        Sky(kSwimmers, 0.04, 0.96, 0.12, 0.62, 11, 1),
        Floor(kSeaFloor, 0.02, 0.98, 0.74, 0.86, 6, 1, 0),
        Floor(kSeaFloor, 0.02, 0.98, 0.9, 1.0, 9)}},
      {"wreck",
       nullptr,
       Sea(0.4, 0.44),
       {Floor({{"submarine", 220, {Hex(0xffd43b), Hex(0xff922b)}, {Hex(0xff6b6b)}}}, 0.1, 0.9, 0.2,
              0.28, 1, 3, 0),
        Sky({{"fish", 60, kFish},
             {"jellyfish", 60, kCoral},
             {"bubbles", 36, {Hex(0xe7f5ff)}},
             {"whale", 220, kWhale}},
            0.04, 0.96, 0.08, 0.36, 5, 1),
        Floor(kSeaFloor, 0.02, 0.98, 0.5, 0.7, 10, 1, 1),
        Floor(kSeaFloor, 0.02, 0.98, 0.78, 1.0, 11)}},
      {"open water",
       nullptr,
       Sea(0.95, 0.97),
       {Sky({{"whale", 300, kWhale}}, 0.1, 0.9, 0.3, 0.5, 1, 0),
        Sky(kSwimmers, 0.04, 0.96, 0.1, 0.92, 16, 2),
        Floor({{"coral", 90, kCoral},
               {"seaweed", 70, kKelp},
               {"starfish", 46, kCoral},
               {"clam", 60, kCoral}},
              0.02, 0.98, 0.97, 1.0, 5, 1, 0)}},
      {"lagoon",
       nullptr,
       Sea(0.3, 0.34),
       {Sky({{"fish", 60, kFish}, {"seahorse", 44, kFish}, {"bubbles", 36, {Hex(0xe7f5ff)}}}, 0.04,
            0.96, 0.06, 0.26, 5, 1),
        Floor({{"octopus", 120, kCoral},
               {"urchin", 80, {Hex(0x9775fa), Hex(0x364fc7)}},
               {"clam", 90, kCoral},
               {"crab", 90, {Hex(0xff6b6b)}},
               {"starfish", 60, kCoral},
               {"shell", 56, kCoral},
               {"jar", 56, kCoral},
               {"pot", 80, kCoral},
               {"bottle", 50, {Hex(0x8ce99a), Hex(0x74c0fc)}},
               {"lantern", 50},
               {"bucket", 64},
               {"turtle", 150, {Hex(0x8fd16a)}}},
              0.02, 0.98, 0.42, 0.66, 10, 1, 1),
        Floor(kSeaFloor, 0.02, 0.98, 0.74, 1.0, 11)}},
  };
}

std::vector<Layout> SpaceLayouts() {
  return {
      {"planets", BuildSpace},
      {"moon base",
       nullptr,
       Night(0.5, 0.56),
       {Sky({{"planet", 150}}, 0.1, 0.9, 0.14, 0.3, 1, 0),
        Sky(kSpaceSky, 0.04, 0.96, 0.1, 0.46, 7, 1),
        Floor(kMoonBase, 0.02, 0.98, 0.6, 0.74, 7, 1, 0),
        Floor(kMoonBase, 0.02, 0.98, 0.8, 1.0, 10)}},
      {"space station",
       nullptr,
       Night(1.2, 1.2),
       {Sky({{"station", 420}}, 0.25, 0.75, 0.42, 0.6, 1, 0),
        Sky(kSpaceSky, 0.03, 0.97, 0.1, 0.98, 22, 2)}},
      {"planet surface",
       nullptr,
       Night(0.26, 0.32),
       {Sky({{"planet", 110}, {"galaxy", 110}, {"comet", 140}, {"star", 40, kStar}}, 0.04, 0.96,
            0.14, 0.24, 5, 0),
        Floor(kMoonBase, 0.02, 0.98, 0.44, 0.62, 9, 1, 1),
        Floor(kMoonBase, 0.02, 0.98, 0.72, 1.0, 10)}},
      {"alien garden",
       nullptr,
       Night(0.62, 0.66),
       {Sky({{"moon", 110, {Hex(0xfff3bf)}}}, 0.08, 0.92, 0.18, 0.3, 1, 0),
        Sky({{"star", 40, kStar}, {"ufo", 100}, {"comet", 130}}, 0.04, 0.96, 0.08, 0.5, 6, 1),
        Floor({{"dome", 260}}, 0.1, 0.9, 0.72, 0.76, 1, 1, 0),
        Floor({{"alien", 80},
               {"robot", 80},
               {"plant", 60, {Hex(0x51cf66)}},
               {"lantern", 44},
               {"barrel", 60, kMetal},
               {"bottle", 40, {Hex(0x74c0fc)}},
               {"lander", 120},
               {"flag", 80},
               {"crate", 80},
               {"helmet", 60},
               {"rock", 90, kMoonGround}},
              0.02, 0.98, 0.8, 1.0, 14)}},
  };
}

}  // namespace StageGen
