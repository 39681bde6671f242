/*
 * Fills a story tile from its stage and the player's save, then answers clicks according to the
 * lock state. Setup has to come first, because it stores the stage, star total and flags that
 * RefreshLook and OnClick read. The total is a snapshot, so newly won stars count only after
 * another Setup.
 */
#include "menus/home/StageSelectItem.h"

#include <fmt/format.h>

#include <string>

#include "analytics/FirebaseManager.h"
#include "content/StageResLoader.h"
#include "content/User.h"
#include "menus/PopupData.h"
#include "screenstack/Manager.h"

void StageSelectItem::Setup(StageDataPtr p_StageData, std::int32_t p_PlayerTotalStar) {
  stageData = std::move(p_StageData);
  playerTotalStar = p_PlayerTotalStar;
  if (!stageData) return;
  stageID = stageData->id;
  StageSaveData& save = User::GetStageSave(*stageData);

  // On the story map the star rule alone decides, whatever an earlier win unlocked.
  isUnlocked = playerTotalStar >= stageData->star_require_to_unlock;
  // The save is held by reference, so showing a tile changes the stored record. With 12 stars
  // against a requirement of 15 this writes false.
  save.isUnlocked = isUnlocked;

  starsShown_ = save.starAcquired;
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (Engine::GameObject* star = stars[i].Get())
      star->SetActive(static_cast<std::int32_t>(i) < save.starAcquired);

  thumbnail_.Set(stageData->picture_name, {thumbnail.Get(), thumbnailLocked.Get()});
  if (Engine::Image* open = thumbnail.Get()) open->GetGameObject().SetActive(isUnlocked);
  if (Engine::Image* locked = thumbnailLocked.Get()) locked->GetGameObject().SetActive(!isUnlocked);

  isCompleted = save.isCompleted;
  if (Engine::Text* number = textStageNumber.Get())
    number->SetText(fmt::format("Level {}", stageData->order_in_story));
  // Comes last because it reads isUnlocked and isCompleted, both set above.
  RefreshLook();
}

// Needs a stage to be set, since the locked branch reads its requirement.
void StageSelectItem::RefreshLook() {
  if (Engine::GameObject* row = starRow.Get()) row->SetActive(isUnlocked);
  if (isUnlocked) {
    if (Engine::GameObject* padlock = lockMark.Get()) padlock->SetActive(false);
    if (Engine::GameObject* need = starRequireText ? &starRequireText->GetGameObject() : nullptr)
      need->SetActive(false);
    if (Engine::Image* frame = frameImage.Get())
      frame->sprite = isCompleted ? completedFrameSprite : unlockedFrameSprite;
    return;
  }
  if (Engine::GameObject* padlock = lockMark.Get()) padlock->SetActive(true);
  if (Engine::Text* need = starRequireText.Get()) {
    need->GetGameObject().SetActive(true);
    need->SetText(
        fmt::format("{0} <sprite name=\"star\"> to unlock", stageData->star_require_to_unlock));
  }
}

void StageSelectItem::OnClick() {
  if (!stageData) return;
  if (isUnlocked) {
    onClick.Invoke(*this, stageData);
  } else {
    // A locked tile has fewer stars than required, so the difference is at least 1: 15 needed and
    // 12 held asks for 3 more.
    Ovix::View::Manager::Add(
        "Popup",
        PopupData(PopupType::OK, fmt::format("You need {0} more star(s) to unlock this.",
                                             stageData->star_require_to_unlock - playerTotalStar)));
  }
  FirebaseManager::LogEvent("StageSelect_Stage_Click", "stage_id", std::to_string(stageID));
}
