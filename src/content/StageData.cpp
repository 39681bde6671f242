/*
 * Works out a stage's star cost, countdown length, rating prompt and log key from its own fields,
 * reading the settings store only for the rating prompt.
 */
#include "content/StageData.h"

#include <fmt/format.h>

#include "engine/storage/SettingsStore.h"

namespace {
constexpr float kDefaultTimeToPlay = 120.f;
}

StageData::StageData(std::int32_t storyID, std::int32_t orderInStory)
    : story_id(storyID),
      order_in_story(orderInStory),
      star_require_to_unlock(StarRequirementFor(orderInStory)) {}

std::int32_t StageData::StarRequirementFor(std::int32_t orderInStory) {
  // The factor applies to all earlier stages, so order 10 needs 9 stars, order 11 needs 20 and
  // order 26 needs 75.
  const std::int32_t factor = orderInStory <= 10 ? 1 : orderInStory <= 25 ? 2 : 3;
  return factor * (orderInStory - 1);
}

float StageData::GetTimeToPlay() const {
  return time_play_sec > 0 ? time_play_sec : kDefaultTimeToPlay;
}

bool StageData::IsRateStage() const {
  const bool rateOrder =
      order_in_story == 2 || (order_in_story > 2 && (order_in_story - 2) % 5 == 0);
  if (!rateOrder) return false;
  const Engine::SettingsStore* store = Engine::SettingsStore::Current();
  // Without a settings store the stage still asks.
  return !store || store->GetInt("HasReviewed", 0) == 0;
}

const std::string& StageData::GetLogKey() {
  // A later change to story_id or order_in_story does not reach a key already built.
  if (logKey_.empty()) logKey_ = fmt::format("{}_{}", story_id, order_in_story);
  return logKey_;
}
