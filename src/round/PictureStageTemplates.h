#pragma once
// Builders of the picture stage's templates ("instantiate" = call the builder):
//   BuildHiddenObject   world  a difference: 1 x 1 tap area on `layer` with a found ring that
//                              fills when found; the record's scale sizes both
//   BuildWantedEntry    UI     a wanted-list entry: a check box (Checkbox_Off / Checkbox_On)
// Art comes from the UI atlas "UI/UiAtlas"; without it plain shapes stand in.
#include "engine/core/GameObject.h"

namespace QuarvFindDifference::Common {

inline constexpr float kWantedEntrySize = 120;  // canvas units: a thumb at the HUD's smallest scale

void BuildHiddenObject(Engine::GameObject& root, int layer, bool editMode = false);
void BuildWantedEntry(Engine::GameObject& root);

}  // namespace QuarvFindDifference::Common
