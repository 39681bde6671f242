/*
 * Setup adds up the story's stars, writes the unlock flags and tells the grid how many cells there
 * are. The grid then calls ShowCells with the window in view, and tiles are reused or made to
 * cover it. createdStageSelectItems and tileCells_ run in parallel: the same index means the same
 * tile, so they must grow and be cleared together.
 */
#include "menus/home/StageSelectControl.h"

#include <fmt/format.h>

#include <stdexcept>

#include "analytics/FirebaseManager.h"
#include "content/GameDatabase.h"
#include "content/User.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "menus/home/StageLauncher.h"

void StageSelectControl::Setup(StoryDataPtr data) {
  DataService* service = GameDatabase::Service();
  // With neither data nor a service the story stays null, and the check below ends the setup with
  // an empty map.
  storyData = data ? std::move(data) : (service ? service->GetStoryData(1) : nullptr);
  for (auto& item : createdStageSelectItems)
    if (item) GetWorld().Destroy(&item->GetGameObject());
  createdStageSelectItems.clear();
  tileCells_.clear();
  stages_.clear();
  storyTotal_ = 0;
  Engine::GameObject* group = stageItemGroup.Get();
  grid_ = group ? group->GetComponent<Engine::GridLayoutGroup>() : nullptr;
  if (Engine::GridLayoutGroup* grid = grid_.Get()) {
    // Disconnects the grid from the lists just cleared, so it asks for no cells while the map is
    // rebuilt or if Setup returns early.
    grid->virtualCells = 0;
    grid->onShownCells = nullptr;
  }
  if (!storyData || !service) {
    Engine::Log::Warning("The story map has no story to show");
    if (Engine::Text* counter = starCounterText.Get()) counter->SetText("0");
    return;
  }
  stages_ = service->GetStoryStagesInOrder(storyData->id).ToVector();
  // In order, each stage's save made (when missing) from the one before, as the catalogue has it.
  const StageData* previous = nullptr;
  for (const StageDataPtr& stage : stages_) {
    // The previous stage is passed on only when the orders are consecutive: order 4 after 3 gets
    // it, order 5 after 3 does not, nor does the first stage.
    const bool follows = previous && previous->order_in_story == stage->order_in_story - 1;
    // Unlocking compares against the finished total, so it needs a second loop after this one.
    storyTotal_ +=
        (follows ? User::GetStageSave(*stage, previous) : User::GetStageSave(*stage)).starAcquired;
    previous = stage.get();
  }
  // What each tile's setup writes into its stage's save, for the stages no tile shows yet too.
  for (const StageDataPtr& stage : stages_)
    User::GetStageSave(*stage).isUnlocked = storyTotal_ >= stage->star_require_to_unlock;

  if (group && stageItemTemplate) {
    if (Engine::GridLayoutGroup* grid = grid_.Get()) {
      grid->virtualCells = static_cast<int>(stages_.size());
      Engine::Ref<StageSelectControl> self = this;
      grid->onShownCells = [self](int first, int count) {
        if (self) self->ShowCells(first, count);
      };
    } else {
      // Without a grid there is no window to follow, so a tile is made for every stage at once.
      ShowCells(0, static_cast<int>(stages_.size()));
    }
  }
  if (Engine::Text* counter = starCounterText.Get())
    counter->SetText(fmt::format("{}", storyTotal_));
}

// Returns null, and destroys what was built, when the template puts no StageSelectItem on the root
// object.
StageSelectItem* StageSelectControl::MakeTile() {
  Engine::GameObject& made = GetWorld().Instantiate(stageItemTemplate, stageItemGroup.Get());
  auto* item = made.GetComponent<StageSelectItem>();
  if (!item) {
    GetWorld().Destroy(&made);
    return nullptr;
  }
  item->onClick.Add([this](StageSelectItem& sender,
                           const StageDataPtr& chosen) { OnStageItemClick(sender, chosen); },
                    this);
  createdStageSelectItems.emplace_back(item);
  tileCells_.push_back(-1);
  return item;
}

void StageSelectControl::Bind(std::size_t tile, int index) {
  StageSelectItem* item = createdStageSelectItems[tile].Get();
  if (!item) return;
  Engine::GameObject& root = item->GetGameObject();
  const StageDataPtr& stage = stages_[static_cast<std::size_t>(index)];
  // Setup is skipped for a tile that already shows this stage; its place and thumbnail are still
  // refreshed below.
  if (tileCells_[tile] != index || !root.ActiveSelf()) {
    tileCells_[tile] = index;
    root.SetName(fmt::format("Stage_{}", stage->order_in_story));
    root.SetActive(true);
    item->Setup(stage, storyTotal_);
  }
  if (Engine::GridLayoutGroup* grid = grid_.Get())
    if (auto* rect = root.GetComponent<Engine::RectTransform>()) grid->PlaceInCell(*rect, index);
  // Bound only near the view, so its thumbnail is wanted now, not a frame later.
  item->ShowThumbnail();
}

// Going from cells 0 to 5 to a window with first 3 and count 6, the tiles of 3, 4 and 5 stay, and
// those of 0, 1 and 2 are freed and take 6, 7 and 8.
void StageSelectControl::ShowCells(int first, int count) {
  const int end = first + count;
  for (int& cell : tileCells_)
    if (cell < first || cell >= end) cell = -1;
  std::size_t spare = 0;
  for (int index = first; index < end; ++index) {
    std::size_t tile = 0;
    while (tile < tileCells_.size() && tileCells_[tile] != index) ++tile;
    if (tile == tileCells_.size()) {
      while (spare < tileCells_.size() && tileCells_[spare] != -1) ++spare;
      // MakeTile appends, so the old size held in `spare` is the new tile's index.
      if (spare == tileCells_.size() && !MakeTile()) return;
      tile = spare;
    }
    Bind(tile, index);
  }
  // Done last, so a tile that has just been given a new stage is not switched off and on again.
  for (std::size_t tile = 0; tile < tileCells_.size(); ++tile)
    if (tileCells_[tile] == -1)
      if (StageSelectItem* item = createdStageSelectItems[tile].Get())
        item->GetGameObject().SetActive(false);
}

// Orders count from 1 and cells from 0: stage 12 is looked for in cell 11.
StageSelectItem* StageSelectControl::TileOf(int orderInStory) const {
  for (std::size_t tile = 0; tile < tileCells_.size(); ++tile)
    if (tileCells_[tile] == orderInStory - 1)
      if (StageSelectItem* item = createdStageSelectItems[tile].Get();
          item && item->GetGameObject().ActiveSelf())
        return item;
  return nullptr;
}

void StageSelectControl::ScrollToStage(int targetStageID) {
  StartCoroutine(ScrollAfterLayout(targetStageID));
}

Engine::Coroutine StageSelectControl::ScrollAfterLayout(int targetStageID) {
  co_await Engine::NextFrame();
  if (targetStageID >= 1 && targetStageID <= static_cast<int>(stages_.size())) {
    StageSelectItem* item = TileOf(targetStageID);
    if (!item && stageItemTemplate) {
      // Far from the view: a spare tile takes its cell, to be centred on.
      std::size_t spare = 0;
      while (spare < tileCells_.size() && tileCells_[spare] != -1) ++spare;
      if (spare < tileCells_.size() || MakeTile()) {
        // The next ShowCells keeps this tile if its cell lies in the window and frees it
        // otherwise.
        Bind(spare, targetStageID - 1);
        item = createdStageSelectItems[spare].Get();
      }
    }
    ScrollRectEnsureVisible* scroller = scrollRectEnsureVisible.Get();
    auto* rect = item ? item->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (scroller && rect) scroller->CenterOnItem(*rect);
    co_return;
  }
  // The exception is reported and logged but not thrown; the scroll position stays as it was.
  const std::out_of_range error("ScrollToStage(int) targetStageID is out of range");
  FirebaseManager::LogException(error);
  Engine::Log::Error("{}", error.what());
}

void StageSelectControl::OnStageItemClick(StageSelectItem&, const StageDataPtr& data) {
  StageLauncher::Start(data);
}
