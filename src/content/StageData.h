#pragma once
// One stage of the catalogue. Shared by reference among the screens of one visit.
#include <cstdint>
#include <memory>
#include <string>

class StageData {
 public:
  std::int32_t id = 0;
  std::string picture_name;
  std::int32_t story_id = 0;
  std::int32_t order_in_story = 0;
  float time_play_sec = 0;
  std::int32_t star_require_to_unlock = 0;

  StageData() = default;
  // A new stage at that place; the star requirement grows with the order.
  StageData(std::int32_t storyID, std::int32_t orderInStory);

  // Stars needed for a stage at that order: 1, 2 or 3 per earlier stage by how deep it lies.
  static std::int32_t StarRequirementFor(std::int32_t orderInStory);

  // The countdown length: 120 seconds when the row gives none.
  float GetTimeToPlay() const;
  // Stages 2, 7, 12, ... ask for a rating until the player has reviewed.
  bool IsRateStage() const;
  // "story_order", kept after the first call.
  const std::string& GetLogKey();
  bool IsDailyLevel() const { return story_id == 2; }

 private:
  std::string logKey_;
};

using StageDataPtr = std::shared_ptr<StageData>;
