/*
 * Hands the chosen stage to the game screen through the screen manager; a null stage is ignored,
 * with nothing loaded or logged.
 */
#include "menus/home/StageLauncher.h"

#include "analytics/FirebaseManager.h"
#include "round/GameFindDifferenceController.h"
#include "round/GameFindDifferenceScene.h"
#include "screenstack/Manager.h"

void StageLauncher::Start(const StageDataPtr& data) {
  if (!data) return;
  using QuarvFindDifference::Gameplay::GameFindDifferenceController;
  // The scene is prepared before Load asks for it by name.
  QuarvFindDifference::Gameplay::PrepareGameFindDifferenceScene();
  Ovix::View::Manager::Load(QuarvFindDifference::Gameplay::GAMEFINDDIFFERENCE_SCENE_NAME,
                            GameFindDifferenceController::SceneData(data));
  FirebaseManager::LogEvent("StageSelect_Stage_Click", "stage_id", data->GetLogKey());
}
