#pragma once
// One day's tile of the daily list. Today's day is playable, earlier unplayed days are missed
// (a rewarded video unlocks them) and later days say how long they still take.
#include <vector>

#include "content/StageData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/home/TileThumbnail.h"

class DailyStageSelectItem : public Engine::Component {
 public:
  enum class LockMode { LockFutureDate = 0, Unlocked = 1, LockMissedDate = 2 };

  Engine::Ref<Engine::Image> frameImage;
  Engine::Ref<Engine::GameObject> completedMark;
  Engine::Ref<Engine::GameObject> lockMark;
  Engine::Ref<Engine::GameObject> missedMark;
  Engine::Ref<Engine::Image> thumbnail;
  Engine::Ref<Engine::Image> thumbnailLocked;
  Engine::SpritePtr completedFrameSprite;
  Engine::SpritePtr unlockedFrameSprite;
  Engine::Ref<Engine::Text> textStageNumber;
  std::vector<Engine::Ref<Engine::GameObject>> stars;
  // A "today" tag on the current day's tile, so the player finds it at a glance.
  Engine::Ref<Engine::GameObject> todayMark;

  std::int32_t stageID = 0;
  LockMode lockMode = LockMode::LockFutureDate;
  bool isCompleted = false;
  // Raised with the stage when a playable day is chosen.
  Engine::HandlerList<DailyStageSelectItem&, const StageDataPtr&> onClick;
  StageDataPtr stageData;
  // Raised with the new mode when a video unlocks the day.
  Engine::HandlerList<LockMode> onLockModeChanged;

  void Setup(StageDataPtr p_StageData);
  LockMode GetLockMode() const { return lockMode; }
  // Bound to the tile's button.
  void OnClick();
  // The yes of the watch-a-video question: a rewarded video, and on its reward the day opens.
  void OnConfirmWatchRewardToUnlock();
  // What the video reported (true: the player earned the reward).
  void OnRewardFinished(bool success);

  std::int32_t StarsShown() const { return starsShown_; }
  bool IsToday() const { return isToday_; }

 protected:
  void LateUpdate() override { thumbnail_.Update(GetGameObject()); }

 private:
  void RefreshLook();

  TileThumbnail thumbnail_;
  std::int32_t starsShown_ = 0;
  bool isToday_ = false;
};

const char* LockModeName(DailyStageSelectItem::LockMode mode);
