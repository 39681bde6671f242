// The outdoor themes' layouts: the first of each is the hand-built scene, the others are tables.
#include "Themes.h"

namespace StageGen {

void BuildMeadow(Scene& s, uint64_t seed);
void BuildBeach(Scene& s, uint64_t seed);
void BuildStreet(Scene& s, uint64_t seed);
void BuildFarm(Scene& s, uint64_t seed);
void BuildWinter(Scene& s, uint64_t seed);
void BuildMarket(Scene& s, uint64_t seed);
void BuildCamp(Scene& s, uint64_t seed);

std::vector<Layout> MeadowLayouts() {
  return {{"meadow", BuildMeadow}};
}
std::vector<Layout> BeachLayouts() {
  return {{"beach", BuildBeach}};
}
std::vector<Layout> StreetLayouts() {
  return {{"street", BuildStreet}};
}
std::vector<Layout> FarmLayouts() {
  return {{"farmyard", BuildFarm}};
}
std::vector<Layout> WinterLayouts() {
  return {{"village", BuildWinter}};
}
std::vector<Layout> MarketLayouts() {
  return {{"stalls", BuildMarket}};
}
std::vector<Layout> CampLayouts() {
  return {{"clearing", BuildCamp}};
}

}  // namespace StageGen
