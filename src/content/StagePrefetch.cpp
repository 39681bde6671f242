#include "content/StagePrefetch.h"

#include <string>

#include "content/DataService.h"
#include "content/GameDatabase.h"
#include "content/StorySaveData.h"
#include "content/User.h"
#include "content/UserData.h"
#include "engine/storage/PackageParts.h"

namespace QuarvFindDifference::Common {

namespace {

// Enough for the tiles a player sees first and the next stages after a win; each is a few
// hundred kilobytes.
constexpr int kStoryStagesAhead = 4;
constexpr int kDailyStagesAhead = 2;

// Reads the progress without adding entries for stages never opened (a look-ahead must not
// change what is saved).
const StageSaveData* SavedStage(const StageData& stage) {
  const StorySaveData* story = User::Data().storySaves.Find(std::to_string(stage.story_id));
  return story ? story->stageSaves.Find(std::to_string(stage.order_in_story)) : nullptr;
}

void PrefetchOpen(Engine::PackageParts& parts, DataService& service, std::int32_t story,
                  int count) {
  for (const StageDataPtr& stage : service.GetStoryStagesInOrder(story)) {
    if (count <= 0) break;
    if (!stage) continue;
    const StageSaveData* save = SavedStage(*stage);
    const bool open =
        (save && save->isUnlocked) || (story == 1 && User::HasEnoughStarToUnlockStage(stage.get()));
    if ((save && save->isCompleted) || !open) continue;
    parts.Prefetch(Engine::PackageParts::PicturePart(stage->picture_name));
    --count;
  }
}

}  // namespace

void PrefetchStagesAhead(Engine::World& world, const StageData* current) {
  Engine::PackageParts& parts = Engine::PackageParts::Of(world);
  DataService* service = parts.ArrivesLater() ? GameDatabase::Service() : nullptr;
  if (!service) return;
  if (current)
    if (StageDataPtr next = service->GetStageData(current->story_id, current->order_in_story + 1))
      parts.Prefetch(Engine::PackageParts::PicturePart(next->picture_name));
  PrefetchOpen(parts, *service, 1, kStoryStagesAhead);
  PrefetchOpen(parts, *service, 2, kDailyStagesAhead);
}

}  // namespace QuarvFindDifference::Common
