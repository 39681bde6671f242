#pragma once
// The daily list of the home screen's second tab: the days of the daily story, a new one for
// each calendar day on which the list is opened, the daily stars and the missed-days badge.
#include <functional>
#include <vector>

#include "content/StageData.h"
#include "content/StoryData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "menus/home/DailyStageSelectItem.h"
#include "menus/home/NotificationBadge.h"

class DailtStageSelectControl : public Engine::Component {
 public:
  using Template = std::function<void(Engine::GameObject& root)>;

  Engine::Ref<Engine::Text> storyNameText;
  Engine::Ref<Engine::GameObject> stageItemGroup;
  // Builds one day's tile (a DailyStageSelectItem somewhere in the tree it makes).
  Template stageItemTemplate;
  Engine::Ref<Engine::Text> starCounterText;
  Engine::Ref<NotificationBadge> notificationBadge;
  StoryDataPtr storyData;
  std::vector<Engine::Ref<DailyStageSelectItem>> createdStageSelectItems;

  // The daily story's days (story 2 when `data` is null); moves on to a new day first when the
  // stored midnight has passed.
  void Setup(StoryDataPtr data);
  // Fills the star counter and shows the badge for days missed so far, without building the
  // list or moving on a day (the home screen does this while the tab is still hidden).
  void Preview();
  // Whether a day before `today` is neither unlocked nor today (a missed day), from the saves.
  static bool AnyMissedDay(const std::vector<StageDataPtr>& stages, std::int32_t today);
  void OnStageItemClick(DailyStageSelectItem& sender, const StageDataPtr& data);
  void OnStageLockModeChanged(DailyStageSelectItem::LockMode mode);

  std::int32_t DailyTotalStar() const { return dailyTotal_; }
  bool IsBuilt() const { return built_; }

 protected:
  // The first frame in which the daily tab is shown.
  void Start() override { Setup(nullptr); }

 private:
  std::int32_t dailyTotal_ = 0;
  bool built_ = false;
};
