/*
 * Runs the lose pop-up: it takes in the round's result, shows score and heading, and lets the
 * player leave, see the differences or revive. Buttons work only once a result has arrived, and
 * busy_ lets one choice through at a time. Reveal and revive just set a flag and close; OnHidden
 * then runs the matching callback.
 */
#include "round/LoseController.h"

#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "engine/log/Log.h"
#include "round/RoundExits.h"
#include "screenstack/Manager.h"

namespace QuarvFindDifference::Gameplay {

void LoseController::OnActive(const std::any& data) {
  Controller::OnActive(data);
  // The pointer form of any_cast gives null for a wrong type instead of throwing; hasData_ is then
  // not set here.
  const auto* given = std::any_cast<WinController::SceneData>(&data);
  if (!given) {
    Engine::Log::Error("The lose pop-up needs the round's result (WinController::SceneData)");
    return;
  }
  sceneData = *given;
  hasData_ = true;
  const int total = WinController::CountDifferences(sceneData.stageData.get());
  if (Engine::Text* text = scoreText.Get())
    text->SetText(WinController::FormatScore(sceneData.resultData.score, total));
  // With 5 differences, a score of 4 reads "So close!" and 3 reads "Keep looking!"; a total of 0
  // takes the second.
  if (Engine::Text* text = headingText.Get())
    text->SetText(total > 0 && sceneData.resultData.score >= total - 1 ? "So close!"
                                                                       : "Keep looking!");
}

void LoseController::OnRetryButton() {
  if (busy_ || !hasData_) return;
  busy_ = true;
  // The callback captures its own copy of the stage, so it does not need this controller to be
  // alive.
  StageDataPtr stage = sceneData.stageData;
  RoundExits::WithInterstitialCheck(Corvane::AdsMediation::AdPlacement::Interstitial,
                                    [stage] { RoundExits::LoadStage(stage); });
}

void LoseController::OnHomeBtn() {
  if (busy_ || !hasData_) return;
  busy_ = true;
  StageDataPtr stage = sceneData.stageData;
  RoundExits::WithInterstitialCheck(Corvane::AdsMediation::AdPlacement::Interstitial,
                                    [stage] { RoundExits::LoadHome(stage); });
}

void LoseController::OnShowDifferencesButton() {
  // Without a reveal callback the tap is dropped before busy_ is set, leaving the other buttons
  // usable.
  if (busy_ || !hasData_ || !sceneData.onShowDifferences) return;
  busy_ = true;
  FirebaseManager::LogEvent(kShowDifferencesEvent);
  isRevealing = true;
  Ovix::View::Manager::Close();
}

void LoseController::OnReviveButton() {
  if (busy_ || !hasData_) return;
  busy_ = true;
  // The pop-up may be gone when the ad reports back, so the callback goes through a Ref.
  Engine::Ref<LoseController> self = this;
  Corvane::AdsMediation::AdsManager::Reward(
      [self](bool earned) {
        if (LoseController* popup = self.Get()) popup->OnReviveRewarded(earned);
      },
      Corvane::AdsMediation::AdPlacement::ADMOB_Lose_Getmoretime_Rewarded);
}

void LoseController::OnReviveRewarded(bool success) {
  if (!success) {
    busy_ = false;  // the pop-up stays; the player may try again or retry
    return;
  }
  // busy_ stays set here, which blocks further choices while the pop-up closes.
  isReviving = true;
  Ovix::View::Manager::Close();
}

void LoseController::OnHidden() {
  Controller::OnHidden();
  if (isReviving && sceneData.onRevive) sceneData.onRevive();
  // After the closing transition, so the reveal plays in front of the player.
  if (isRevealing && sceneData.onShowDifferences) sceneData.onShowDifferences();
}

}  // namespace QuarvFindDifference::Gameplay
