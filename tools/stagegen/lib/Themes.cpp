#include "Themes.h"

#include "Rng.h"

namespace StageGen {

// Colours objects of the table layouts and colour differences pick from.
const std::vector<Rgb> kBright = {Hex(0xff6b6b), Hex(0x4dabf7), Hex(0xffd43b), Hex(0x69db7c),
                                  Hex(0xf783ac), Hex(0x9775fa), Hex(0xffa94d), Hex(0x20c997)};

const std::vector<ThemeInfo>& Themes() {
  static const std::vector<ThemeInfo> themes = {
      {"meadow", "Meadow", MeadowLayouts(), kBright, kTargetEdges | kTargetKinds | kTargetShare},
      {"beach", "Beach", BeachLayouts(), kBright, kTargetKinds | kTargetShare | kTargetHash},
      {"street", "Street", StreetLayouts(), kBright, kTargetKinds | kTargetShare | kTargetHash},
      {"farm", "Farm", FarmLayouts(), kBright, kTargetEdges | kTargetKinds | kTargetShare},
      {"winter", "Winter village", WinterLayouts(), kBright, kTargetKinds | kTargetShare},
      {"market", "Market", MarketLayouts(), kBright, kTargetKinds | kTargetShare},
      {"camp", "Forest camp", CampLayouts(), kBright, kTargetEdges | kTargetKinds | kTargetShare},
      {"kitchen", "Kitchen", KitchenLayouts(), kBright, kTargetEdges | kTargetKinds | kTargetShare},
      {"livingroom", "Living room", LivingRoomLayouts(), kBright,
       kTargetKinds | kTargetShare | kTargetHash},
      {"classroom", "Classroom", ClassroomLayouts(), kBright,
       kTargetEdges | kTargetKinds | kTargetShare},
      {"underwater", "Underwater", UnderwaterLayouts(), kBright, kTargetShare},
      {"space", "Space", SpaceLayouts(), kBright, kAllTargets},
  };
  return themes;
}

// Matches the whole name, case included, and returns null when there is none. The pointer stays
// valid because the table is a function-local static.
const ThemeInfo* FindTheme(const std::string& name) {
  for (const ThemeInfo& t : Themes())
    if (name == t.name) return &t;
  return nullptr;
}

const std::vector<Mood>& Moods() {
  static const std::vector<Mood> moods = {
      {"day", Hex(0xffffff), 0, 1},          {"morning", Hex(0xfff0c4), 0.12, 1.0},
      {"golden", Hex(0xffb46e), 0.14, 1.05}, {"dusk", Hex(0xb58cff), 0.12, 0.95},
      {"cool", Hex(0xa8d4ff), 0.13, 0.97},   {"pastel", Hex(0xffffff), 0.1, 0.82},
      {"vivid", Hex(0xffffff), 0, 1.16},
  };
  return moods;
}

Scene BuildScene(const ThemeInfo& theme, uint64_t seed, int width, int height, int layout) {
  Scene s;
  s.width = width;
  s.height = height;
  s.theme = theme.name;
  const int n = static_cast<int>(theme.layouts.size());
  if (n == 0) return s;
  if (layout < 0) layout = static_cast<int>(Rng(Rng::Mix(seed, 0x6c61796f)).Int(0, n - 1));
  const Layout& l = theme.layouts[static_cast<size_t>(layout % n)];
  if (l.build)
    l.build(s, seed);
  else
    BuildFromTable(l, theme.palette, s, seed);
  // Where a theme's layouts hold many kinds, one difference a kind spreads its differences.
  if (n > 1) s.diffsPerKind = 1;
  // The same layout rules give every stage of a theme the same look; the light of the hour and
  // a mirrored layout set each stage apart before any detail does.
  Rng r(Rng::Mix(seed, 0x6d6f6f64));
  s.mood = r.Pick(Moods());
  if (r.Chance(0.5)) MirrorScene(s);
  // Now and then the viewpoint comes closer to a table layout, so one layout frames its shelves
  // and horizon at other heights; a view that would leave too little to search keeps the whole
  // scene.
  Rng v(Rng::Mix(seed, 0x7669657720));
  if (!l.build && v.Chance(0.65)) {
    const double zoom = v.Range(1.1, 1.3);
    const double left = v.Range(0, width - width / zoom), top = v.Range(0, height - height / zoom);
    Scene closer = s;
    ZoomScene(closer, zoom, left, top);
    if (CountVisibleObjects(closer) >= 36) s = std::move(closer);
  }
  return s;
}

}  // namespace StageGen
