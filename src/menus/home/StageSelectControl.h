#pragma once
// The story map of the home screen's first tab: one tile per stage of the story, in order, with
// the story's star total; it scrolls to a stage when the player comes back from it.
#include <functional>
#include <vector>

#include "content/StageData.h"
#include "content/StoryData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "menus/home/ScrollRectEnsureVisible.h"
#include "menus/home/StageSelectItem.h"

class StageSelectControl : public Engine::Component {
 public:
  using Template = std::function<void(Engine::GameObject& root)>;

  Engine::Ref<Engine::Text> storyNameText;
  Engine::Ref<Engine::GameObject> stageItemGroup;
  // Builds one tile (a StageSelectItem somewhere in the tree it makes).
  Template stageItemTemplate;
  Engine::Ref<Engine::Text> starCounterText;
  Engine::Ref<ScrollRectEnsureVisible> scrollRectEnsureVisible;
  StoryDataPtr storyData;
  std::vector<Engine::Ref<StageSelectItem>> createdStageSelectItems;

  // The story's stages (story 1 when `data` is null).
  void Setup(StoryDataPtr data);
  // Centres the tile of the stage at that order (1-based) one frame from now.
  void ScrollToStage(int targetStageID);
  void OnStageItemClick(StageSelectItem& sender, const StageDataPtr& data);

  std::int32_t StoryTotalStar() const { return storyTotal_; }

 protected:
  // The map is built when the screen is.
  void Awake() override { Setup(nullptr); }

 private:
  Engine::Coroutine ScrollAfterLayout(int targetStageID);

  std::int32_t storyTotal_ = 0;
};
