/*
 * Works out whether a day is open, missed or still to come, draws the tile to match and answers a
 * tap accordingly. Setup derives the mode from the save and the count of opened days, and
 * RefreshLook turns it into pictures and marks. A tap on a missed day leads from OnClick through
 * the question and the video to OnRewardFinished, which opens the day and calls OnClick again. The
 * popup and video callbacks hold a Ref, so an answer that arrives after the tile is gone does
 * nothing.
 */
#include "menus/home/DailyStageSelectItem.h"

#include <fmt/format.h>

#include <string>

#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "content/StageResLoader.h"
#include "content/User.h"
#include "menus/PopupData.h"
#include "screenstack/Manager.h"

using Mode = DailyStageSelectItem::LockMode;

// The future mode leaves the switch and shares the final return, which also covers a value outside
// the enum.
const char* LockModeName(Mode mode) {
  switch (mode) {
    case Mode::Unlocked:
      return "unlocked";
    case Mode::LockMissedDate:
      return "missed";
    case Mode::LockFutureDate:
      break;
  }
  return "future";
}

void DailyStageSelectItem::Setup(StageDataPtr p_StageData) {
  stageData = std::move(p_StageData);
  if (!stageData) return;
  stageID = stageData->id;
  const StageSaveData& save = User::GetStageSave(*stageData);

  // With 5 days opened, day 5 is open, day 3 is missed unless its save says unlocked, and day 7 is
  // still locked. An unlocked save wins over the day's position.
  const std::int32_t day = stageData->order_in_story;
  const std::int32_t today = User::Data().daysOpened;
  isToday_ = day == today;
  // Today's day is playable without being marked unlocked; a win keeps it unlocked.
  if (save.isUnlocked || day == today)
    lockMode = Mode::Unlocked;
  else if (day < today)
    lockMode = Mode::LockMissedDate;
  else
    lockMode = Mode::LockFutureDate;

  // With 2 stars acquired, the entries at index 0 and 1 are shown and the one at index 2 is
  // hidden.
  starsShown_ = save.starAcquired;
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (Engine::GameObject* star = stars[i].Get())
      star->SetActive(static_cast<std::int32_t>(i) < save.starAcquired);

  thumbnail_.Set(stageData->picture_name, {thumbnail.Get(), thumbnailLocked.Get()});
  isCompleted = save.isCompleted;
  if (Engine::Text* number = textStageNumber.Get()) number->SetText(fmt::format("Day {}", day));
  // Comes last because it reads the mode, the today flag and the completed flag set above.
  RefreshLook();
}

void DailyStageSelectItem::RefreshLook() {
  const bool open = lockMode == Mode::Unlocked;
  if (Engine::GameObject* tag = todayMark.Get()) tag->SetActive(isToday_);
  if (Engine::Image* image = thumbnail.Get()) image->GetGameObject().SetActive(open);
  if (Engine::Image* image = thumbnailLocked.Get()) image->GetGameObject().SetActive(!open);
  switch (lockMode) {
    case Mode::LockMissedDate:
      if (Engine::GameObject* padlock = lockMark.Get()) padlock->SetActive(false);
      if (Engine::GameObject* missed = missedMark.Get()) missed->SetActive(true);
      break;
    // The missed mark has to be hidden here as well, since a reward turns a missed tile into an
    // open one without another Setup.
    case Mode::Unlocked:
      if (Engine::GameObject* padlock = lockMark.Get()) padlock->SetActive(false);
      if (Engine::GameObject* missed = missedMark.Get()) missed->SetActive(false);
      if (Engine::Image* frame = frameImage.Get())
        frame->sprite = isCompleted ? completedFrameSprite : unlockedFrameSprite;
      break;
    case Mode::LockFutureDate:
      break;  // the layout's locked look
  }
}

void DailyStageSelectItem::OnClick() {
  if (!stageData) return;
  switch (lockMode) {
    case Mode::LockFutureDate:
      // This mode means the day lies beyond today, so the difference is at least 1 at Setup: day 7
      // with 5 days opened says 2 day(s).
      Ovix::View::Manager::Add(
          "Popup", PopupData(PopupType::OK,
                             fmt::format("This challenge will be unlocked after {0} day(s)",
                                         stageData->order_in_story - User::Data().daysOpened)));
      break;
    case Mode::Unlocked:
      onClick.Invoke(*this, stageData);
      break;
    case Mode::LockMissedDate: {
      Engine::Ref<DailyStageSelectItem> self = this;
      Ovix::View::Manager::Add(
          "WatchAdPopup",
          PopupData(PopupType::YES_NO, "You've missed this challenge. Watch a video to unlock it?",
                    [self] {
                      if (self) self->OnConfirmWatchRewardToUnlock();
                    }));
      break;
    }
  }
  // Logged in every mode. A missed day opened by video logs it twice, for the tap and for the
  // OnClick call after the reward.
  FirebaseManager::LogEvent("DailySelect_Stage_Click", "stage_id", std::to_string(stageID));
}

void DailyStageSelectItem::OnConfirmWatchRewardToUnlock() {
  using namespace Corvane::AdsMediation;
  Engine::Ref<DailyStageSelectItem> self = this;
  AdsManager::Reward(
      [self](bool success) {
        if (self) self->OnRewardFinished(success);
      },
      AdPlacement::ADMOB_Unlock_Challenge_Rewarded);
}

void DailyStageSelectItem::OnRewardFinished(bool success) {
  // Without a reward nothing changes: the day stays missed and another tap asks again.
  if (!success || !stageData) return;
  User::GetStageSave(*stageData).isUnlocked = true;
  User::Save();
  // Has to be set before the handlers run, because the list reads the mode back from its tiles to
  // decide on the badge.
  lockMode = Mode::Unlocked;
  RefreshLook();
  onLockModeChanged.Invoke(Mode::Unlocked);
  // The mode is now Unlocked, so this raises onClick and the stage starts without a second tap.
  OnClick();
}
