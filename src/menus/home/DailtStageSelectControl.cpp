/*
 * Fills the daily tab from the stage catalogue and the player's saves, in two ways. Preview works
 * out only the star total and the badge; Setup also moves the day count on and builds the tiles,
 * after which Preview does nothing. The tiles then report clicks, which start the stage, and lock
 * changes, which work out the badge anew.
 */
#include "menus/home/DailtStageSelectControl.h"

#include <fmt/format.h>

#include "content/GameDatabase.h"
#include "content/LocalDateTime.h"
#include "content/User.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "menus/home/StageLauncher.h"

using Mode = DailyStageSelectItem::LockMode;

void DailtStageSelectControl::Setup(StoryDataPtr data) {
  DataService* service = GameDatabase::Service();
  storyData = data ? std::move(data) : (service ? service->GetStoryData(2) : nullptr);
  // Setup may run again: the old tiles go first, or the list would show its days twice.
  for (auto& item : createdStageSelectItems)
    if (item) GetWorld().Destroy(&item->GetGameObject());
  createdStageSelectItems.clear();
  dailyTotal_ = 0;
  // Set before the early return below, so Preview stays off even when no story was found.
  built_ = true;
  if (!storyData || !service) {
    Engine::Log::Warning("The daily list has no story to show");
    if (Engine::Text* counter = starCounterText.Get()) counter->SetText("0");
    return;
  }
  const std::vector<StageDataPtr> stages = service->GetStoryStagesInOrder(storyData->id).ToVector();

  // One day per opening at most, however long the player was away.
  if (LocalDateTime::Now() >= User::GetNextDailyStageUnlockTime()) {
    // A count of 3 becomes 4 even after a week away.
    User::Data().daysOpened += 1;
    User::SetNextDailyStageUnlockTime();
    User::Save();
  }

  Engine::GameObject* group = stageItemGroup.Get();
  // In order, each missing save made from the one before instead of asking the catalogue.
  const StageData* previous = nullptr;
  for (const StageDataPtr& stage : stages) {
    // Added before the checks below, so the total covers every stage even when no tile can be
    // made.
    dailyTotal_ += User::GetStageSave(*stage, previous).starAcquired;
    previous = stage.get();
    if (!group || !stageItemTemplate) continue;
    Engine::GameObject& made = GetWorld().Instantiate(stageItemTemplate, group);
    made.SetName(fmt::format("Day_{}", stage->order_in_story));
    auto* item = made.GetComponentInChildren<DailyStageSelectItem>(true);
    if (!item) continue;
    item->Setup(stage);
    item->onClick.Add([this](DailyStageSelectItem& sender,
                             const StageDataPtr& chosen) { OnStageItemClick(sender, chosen); },
                      this);
    if (item->GetLockMode() == Mode::LockMissedDate)
      if (NotificationBadge* badge = notificationBadge.Get()) badge->Toggle(true);
    item->onLockModeChanged.Add([this](Mode mode) { OnStageLockModeChanged(mode); }, this);
    createdStageSelectItems.emplace_back(item);
  }
  if (Engine::Text* counter = starCounterText.Get())
    counter->SetText(fmt::format("{}", dailyTotal_));
}

// With today at 4, days 1 to 3 count as missed if still locked; day 4 and later ones do not.
bool DailtStageSelectControl::AnyMissedDay(const std::vector<StageDataPtr>& stages,
                                           std::int32_t today) {
  for (const StageDataPtr& stage : stages)
    if (stage->order_in_story < today && !User::GetStageSave(*stage).isUnlocked) return true;
  return false;
}

// Leaves daysOpened alone: while it is 3, a locked day 3 is not yet missed, even if the next day
// is already due. It becomes so once Setup has raised the count to 4.
void DailtStageSelectControl::Preview() {
  if (built_) return;
  DataService* service = GameDatabase::Service();
  const StoryDataPtr story = storyData ? storyData : (service ? service->GetStoryData(2) : nullptr);
  if (!story || !service) return;
  const std::vector<StageDataPtr> stages = service->GetStoryStagesInOrder(story->id).ToVector();
  std::int32_t total = 0;
  const StageData* previous = nullptr;
  for (const StageDataPtr& stage : stages) {
    total += User::GetStageSave(*stage, previous).starAcquired;
    previous = stage.get();
  }
  dailyTotal_ = total;
  if (Engine::Text* counter = starCounterText.Get()) counter->SetText(fmt::format("{}", total));
  if (AnyMissedDay(stages, User::Data().daysOpened))
    if (NotificationBadge* badge = notificationBadge.Get()) badge->Toggle(true);
}

void DailtStageSelectControl::OnStageItemClick(DailyStageSelectItem&, const StageDataPtr& data) {
  StageLauncher::Start(data);
}

// Looks at all tiles, not just the changed one: with days 2 and 3 missed, opening day 2 keeps the
// badge on, and opening day 3 as well turns it off.
void DailtStageSelectControl::OnStageLockModeChanged(Mode) {
  bool anyMissed = false;
  for (const auto& item : createdStageSelectItems)
    if (item && item->GetLockMode() == Mode::LockMissedDate) anyMissed = true;
  if (NotificationBadge* badge = notificationBadge.Get()) badge->Toggle(anyMissed);
}
