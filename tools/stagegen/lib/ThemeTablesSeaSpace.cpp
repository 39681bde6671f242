// The underwater and space layouts: the first of each is the hand-built scene, the others are
// tables.
#include "Themes.h"

namespace StageGen {

void BuildUnderwater(Scene& s, uint64_t seed);
void BuildSpace(Scene& s, uint64_t seed);

std::vector<Layout> UnderwaterLayouts() {
  return {{"reef", BuildUnderwater}};
}
std::vector<Layout> SpaceLayouts() {
  return {{"planets", BuildSpace}};
}

}  // namespace StageGen
