#pragma once
// Progress and best result of one stage; also the result record of one round.
#include <cstdint>

class StageSaveData {
 public:
  std::int32_t storyID = 0;
  std::int32_t orderInStory = 0;
  std::int32_t stageID = 0;
  std::int32_t starAcquired = 0;
  bool isCompleted = false;
  bool isUnlocked = false;
  float timeLeft = 0;
  std::int32_t score = 0;
  float totalTimePlayedSec = 0;
  std::int32_t defeatCountBeforeFirstWin = 0;
  std::int32_t totalHintUsed = 0;
  std::int32_t totalReviveUsed = 0;

  StageSaveData() = default;
  StageSaveData(std::int32_t story, std::int32_t order, std::int32_t stage)
      : storyID(story), orderInStory(order), stageID(stage) {}
};
