#pragma once
// The story map of the home screen's first tab: the story's stages in order, with the story's
// star total; it scrolls to a stage when the player comes back from it.
//
// A story can hold thousands of stages, so the map makes tiles only for the stages in and near
// the view (a virtual grid) and hands them to other stages as it scrolls: its cost is that of
// what shows. Every stage's lock state is still worked out (and written into its save) at setup.
#include <functional>
#include <vector>

#include "content/StageData.h"
#include "content/StoryData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "menus/home/ScrollRectEnsureVisible.h"
#include "menus/home/StageSelectItem.h"

class StageSelectControl : public Engine::Component {
 public:
  using Template = std::function<void(Engine::GameObject& root)>;

  Engine::Ref<Engine::Text> storyNameText;
  // The layout parent that receives the tiles: a grid of virtual cells, one per stage.
  Engine::Ref<Engine::GameObject> stageItemGroup;
  // Builds one tile (a StageSelectItem somewhere in the tree it makes).
  Template stageItemTemplate;
  Engine::Ref<Engine::Text> starCounterText;
  Engine::Ref<ScrollRectEnsureVisible> scrollRectEnsureVisible;
  StoryDataPtr storyData;
  // The tiles made: a window's worth, each showing one stage near the view.
  std::vector<Engine::Ref<StageSelectItem>> createdStageSelectItems;

  // The story's stages (story 1 when `data` is null).
  void Setup(StoryDataPtr data);
  // Centres the tile of the stage at that order (1-based) one frame from now.
  void ScrollToStage(int targetStageID);
  void OnStageItemClick(StageSelectItem& sender, const StageDataPtr& data);

  std::int32_t StoryTotalStar() const { return storyTotal_; }
  // The story's stages in order.
  const std::vector<StageDataPtr>& Stages() const { return stages_; }
  // The tile showing the stage at that order (1-based), or null while it is far from the view.
  StageSelectItem* TileOf(int orderInStory) const;

 protected:
  // The map is built when the screen is.
  void Awake() override { Setup(nullptr); }

 private:
  Engine::Coroutine ScrollAfterLayout(int targetStageID);
  // Shows stages [first, first + count) on tiles, keeping those that already show one of them.
  void ShowCells(int first, int count);
  // A tile for cell `index`: bound, placed and switched on.
  void Bind(std::size_t tile, int index);
  StageSelectItem* MakeTile();

  std::vector<StageDataPtr> stages_;
  // The cell each tile of createdStageSelectItems shows (-1: none, switched off).
  std::vector<int> tileCells_;
  Engine::Ref<Engine::GridLayoutGroup> grid_;
  std::int32_t storyTotal_ = 0;
};
