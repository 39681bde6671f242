#pragma once
// Shortcuts to the game's catalogue for the stage maker.
#include <cstdint>

#include "content/StageData.h"

class SQLDatabaseWrapper {
 public:
  SQLDatabaseWrapper() = delete;
  static StageDataPtr GetStageData(std::int32_t id);
  static StageDataPtr AddStageData(std::int32_t storyID, std::int32_t orderInStory);
  static bool UpdateData(const StageData& obj);
};
