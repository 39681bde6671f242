#pragma once
// Starting a chosen stage from a stage list: the game screen is loaded with it and the choice is
// logged under the stage's log key. The story map, the daily list and the stage-list screen all
// start stages this way.
#include "content/StageData.h"

class StageLauncher {
 public:
  StageLauncher() = delete;
  static void Start(const StageDataPtr& data);
};
