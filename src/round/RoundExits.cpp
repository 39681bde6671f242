#include "round/RoundExits.h"

#include "menus/home/HomeController.h"
#include "round/GameFindDifferenceController.h"
#include "screenstack/Manager.h"

namespace QuarvFindDifference::Gameplay::RoundExits {

void WithInterstitialCheck(InterstitialPlacement, std::function<void()> action) {
  if (action) action();
}

void LoadHome(const StageDataPtr& lastPlayedStage) {
  Ovix::View::Manager::Load(HOME_SCENE_NAME, HomeController::SceneData(lastPlayedStage));
}

void LoadStage(const StageDataPtr& stage) {
  GameFindDifferenceController::SceneData data;
  data.stageData = stage;
  Ovix::View::Manager::Load(GAMEFINDDIFFERENCE_SCENE_NAME, data);
}

}  // namespace QuarvFindDifference::Gameplay::RoundExits
