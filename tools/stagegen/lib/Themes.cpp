/*
 * Keeps the list of themes and the list of colour moods, and turns a theme and a seed into a
 * finished scene. Each list entry carries a build function defined in another source file and
 * declared here by hand. The scene's size and theme name are set first, because the builders lay
 * everything out from width and height. The build function then fills the scene, and a mood and a
 * possible mirroring are applied to the result.
 */
#include "Themes.h"

#include "Rng.h"

namespace StageGen {

void BuildMeadow(Scene& s, uint64_t seed);
void BuildBeach(Scene& s, uint64_t seed);
void BuildStreet(Scene& s, uint64_t seed);
void BuildFarm(Scene& s, uint64_t seed);
void BuildWinter(Scene& s, uint64_t seed);
void BuildMarket(Scene& s, uint64_t seed);
void BuildCamp(Scene& s, uint64_t seed);
void BuildKitchen(Scene& s, uint64_t seed);
void BuildLivingRoom(Scene& s, uint64_t seed);
void BuildClassroom(Scene& s, uint64_t seed);
void BuildUnderwater(Scene& s, uint64_t seed);
void BuildSpace(Scene& s, uint64_t seed);

const std::vector<ThemeInfo>& Themes() {
  static const std::vector<ThemeInfo> themes = {
      {"meadow", "Meadow", BuildMeadow},
      {"beach", "Beach", BuildBeach},
      {"street", "Street", BuildStreet},
      {"farm", "Farm", BuildFarm},
      {"winter", "Winter village", BuildWinter},
      {"market", "Market", BuildMarket},
      {"camp", "Forest camp", BuildCamp},
      {"kitchen", "Kitchen", BuildKitchen},
      {"livingroom", "Living room", BuildLivingRoom},
      {"classroom", "Classroom", BuildClassroom},
      {"underwater", "Underwater", BuildUnderwater},
      {"space", "Space", BuildSpace},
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

Scene BuildScene(const ThemeInfo& theme, uint64_t seed, int width, int height) {
  Scene s;
  s.width = width;
  s.height = height;
  s.theme = theme.name;
  theme.build(s, seed);
  // The same layout rules give every stage of a theme the same look; the light of the hour and
  // a mirrored layout set each stage apart before any detail does.
  Rng r(Rng::Mix(seed, 0x6d6f6f64));
  // Mood and mirroring use a generator of their own, so changing how many numbers a builder draws
  // leaves them as they were for the same seed.
  s.mood = r.Pick(Moods());
  if (r.Chance(0.5)) MirrorScene(s);
  return s;
}

}  // namespace StageGen
