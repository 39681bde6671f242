#pragma once
// The root of the player's saved progress.
#include <cstdint>
#include <optional>
#include <string>

#include "content/InsertionOrderedMap.h"
#include "content/LocalDateTime.h"
#include "content/StorySaveData.h"

class UserData {
 public:
  std::string version;
  std::int32_t hintAcquired = 1;
  InsertionOrderedMap<StorySaveData> storySaves;
  std::int32_t stagesPlayed = 0;
  std::optional<LocalDateTime> timeUntilNextDailyStage;
  std::int32_t daysOpened = 1;

  // Once, for a new player: the main story and its first stage open.
  void Init();
};
