/*
 * Ways out of a finished round: load the home screen, or prepare and load a stage, with an
 * optional interstitial first.
 */
#include "round/RoundExits.h"

#include "ads/AdsManager.h"
#include "menus/home/HomeController.h"
#include "round/GameFindDifferenceController.h"
#include "round/GameFindDifferenceScene.h"
#include "screenstack/Manager.h"

namespace QuarvFindDifference::Gameplay::RoundExits {

using Corvane::AdsMediation::AdPlacement;
using Corvane::AdsMediation::AdsManager;

// The action runs whether or not an ad is loaded, so a failed request does not strand the player:
// at once when no ad is due, otherwise from the request's callback.
void WithInterstitialCheck(AdPlacement::Type placement, std::function<void()> action) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->HasEnoughTimeBetweenInterstitial()) {
    if (action) action();
    return;
  }
  ads->RequestInterstitialNoShow(
      placement,
      [placement, action = std::move(action)](bool loaded) {
        // The manager is looked up again because the callback may run later, when the earlier
        // pointer may no longer hold.
        if (loaded)
          if (AdsManager* live = AdsManager::Existing()) live->ShowInterstitial(placement, nullptr);
        if (action) action();
      },
      true);
}

void LoadHome(const StageDataPtr& lastPlayedStage) {
  Ovix::View::Manager::Load(HOME_SCENE_NAME, HomeController::SceneData(lastPlayedStage));
}

void LoadStage(const StageDataPtr& stage) {
  GameFindDifferenceController::SceneData data;
  data.stageData = stage;
  PrepareGameFindDifferenceScene();
  Ovix::View::Manager::Load(GAMEFINDDIFFERENCE_SCENE_NAME, data);
}

}  // namespace QuarvFindDifference::Gameplay::RoundExits
