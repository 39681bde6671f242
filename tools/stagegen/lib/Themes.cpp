#include "Themes.h"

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

const ThemeInfo* FindTheme(const std::string& name) {
  for (const ThemeInfo& t : Themes())
    if (name == t.name) return &t;
  return nullptr;
}

Scene BuildScene(const ThemeInfo& theme, uint64_t seed, int width, int height) {
  Scene s;
  s.width = width;
  s.height = height;
  s.theme = theme.name;
  theme.build(s, seed);
  return s;
}

}  // namespace StageGen
