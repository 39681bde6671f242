#pragma once
// Fetching ahead the pictures of the stages a player is likely to open next, so that a tap on a
// tile does not wait on a slow network (the browser build; on the desktop every picture is there).
#include "content/StageData.h"

namespace Engine {
class World;
}

namespace QuarvFindDifference::Common {

// The main story's first stages not yet won and the daily stages open but not played, a few of
// each; after `current`, the stage that follows it in its story first.
void PrefetchStagesAhead(Engine::World& world, const StageData* current = nullptr);

}  // namespace QuarvFindDifference::Common
