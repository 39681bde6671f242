#pragma once
// What the round's win and lose events carry: the round's result record.
#include "content/StageSaveData.h"

namespace QuarvFindDifference::Gameplay {

class GameFindDifferenceEventArgs {
 public:
  StageSaveData gameResultData;
};

}  // namespace QuarvFindDifference::Gameplay
