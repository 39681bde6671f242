/*
 * Builds the story map's tiles from the stage database and the player's saves, and passes a chosen
 * stage to the launcher. Setup may run again and then replaces the earlier tiles. ScrollToStage
 * depends on the list Setup leaves behind, because it finds a tile by its place there.
 */
#include "menus/home/StageSelectControl.h"

#include <fmt/format.h>

#include <stdexcept>

#include "analytics/FirebaseManager.h"
#include "content/GameDatabase.h"
#include "content/User.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "menus/home/StageLauncher.h"

void StageSelectControl::Setup(StoryDataPtr data) {
  DataService* service = GameDatabase::Service();
  storyData = data ? std::move(data) : (service ? service->GetStoryData(1) : nullptr);
  for (auto& item : createdStageSelectItems)
    if (item) GetWorld().Destroy(&item->GetGameObject());
  createdStageSelectItems.clear();
  storyTotal_ = 0;
  if (!storyData || !service) {
    Engine::Log::Warning("The story map has no story to show");
    if (Engine::Text* counter = starCounterText.Get()) counter->SetText("0");
    return;
  }
  const std::vector<StageDataPtr> stages = service->GetStoryStagesInOrder(storyData->id).ToVector();
  // The sum must be complete before the first tile is made, since each tile compares it with its
  // own requirement: saves of 3, 2 and 0 stars give every tile a total of 5.
  for (const StageDataPtr& stage : stages) storyTotal_ += User::GetStageSave(*stage).starAcquired;

  Engine::GameObject* group = stageItemGroup.Get();
  if (group && stageItemTemplate)
    for (const StageDataPtr& stage : stages) {
      Engine::GameObject& made = GetWorld().Instantiate(stageItemTemplate, group);
      made.SetName(fmt::format("Stage_{}", stage->order_in_story));
      auto* item = made.GetComponentInChildren<StageSelectItem>(true);
      // ScrollToStage counts on one entry per stage, so the template has to yield a
      // StageSelectItem.
      if (!item) continue;
      item->Setup(stage, storyTotal_);
      item->onClick.Add(
          [this](StageSelectItem& sender, const StageDataPtr& chosen) {
            OnStageItemClick(sender, chosen);
          },
          this);
      createdStageSelectItems.emplace_back(item);
    }
  if (Engine::Text* counter = starCounterText.Get()) counter->SetText(fmt::format("{}", storyTotal_));
}

void StageSelectControl::ScrollToStage(int targetStageID) {
  StartCoroutine(ScrollAfterLayout(targetStageID));
}

Engine::Coroutine StageSelectControl::ScrollAfterLayout(int targetStageID) {
  // Tiles made in this frame may not have been laid out yet, and centring reads their rectangles.
  co_await Engine::NextFrame();
  // Stage 3 is entry 2. Zero, a negative number or one past the end is reported as an exception
  // object but not thrown.
  if (targetStageID >= 1 && targetStageID <= static_cast<int>(createdStageSelectItems.size())) {
    StageSelectItem* item = createdStageSelectItems[targetStageID - 1].Get();
    ScrollRectEnsureVisible* scroller = scrollRectEnsureVisible.Get();
    auto* rect = item ? item->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (scroller && rect) scroller->CenterOnItem(*rect);
    co_return;
  }
  const std::out_of_range error("ScrollToStage(int) targetStageID is out of range");
  FirebaseManager::LogException(error);
  Engine::Log::Error("{}", error.what());
}

void StageSelectControl::OnStageItemClick(StageSelectItem&, const StageDataPtr& data) {
  // No lock check is needed here, as a tile raises its event only when unlocked.
  StageLauncher::Start(data);
}
