#include "round/RoundExits.h"

#include "engine/log/Log.h"
#include "round/GameFindDifferenceController.h"
#include "screenstack/Manager.h"

namespace QuarvFindDifference::Gameplay::RoundExits {

void WithInterstitialCheck(InterstitialPlacement, std::function<void()> action) {
  if (action) action();
}

void LoadHome(const StageDataPtr& lastPlayedStage) {
  (void)lastPlayedStage;
  Engine::Log::Info("Home is not available yet");
}

void LoadStage(const StageDataPtr& stage) {
  GameFindDifferenceController::SceneData data;
  data.stageData = stage;
  Ovix::View::Manager::Load(GAMEFINDDIFFERENCE_SCENE_NAME, data);
}

}  // namespace QuarvFindDifference::Gameplay::RoundExits
