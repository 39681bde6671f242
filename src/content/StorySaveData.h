#pragma once
// Progress of one story: its stage saves keyed by order in story ("1", "2", ...).
#include <cstdint>

#include "content/InsertionOrderedMap.h"
#include "content/StageSaveData.h"

class StorySaveData {
 public:
  std::int32_t storyID = 0;
  InsertionOrderedMap<StageSaveData> stageSaves;
  bool isUnlocked = false;
};
