#include "app/SceneCatalog.h"

#include "app/CommandLine.h"
#include "app/gallery/EngineGallery.h"
#include "content/DataService.h"
#include "content/GameDatabase.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "menus/LoadingController.h"
#include "menus/PolicyAgreementController.h"
#include "menus/PopupScenes.h"
#include "menus/home/HomeController.h"
#include "menus/home/HomeScene.h"
#include "round/GameFindDifferenceController.h"
#include "round/GameFindDifferenceScene.h"
#include "round/LoseController.h"
#include "round/ResultPopupScenes.h"
#include "round/WinController.h"
#include "screenstack/DemoScenes.h"
#include "screenstack/Manager.h"

namespace App {

void RegisterScenes(Engine::World& world) {
  // The boot screen has no content yet; "Main" hands over to the game screen (see StartFirstScene).
  world.RegisterScene("Main", [](Engine::Scene& scene) { scene.CreateObject("MainRoot"); });
  world.RegisterScene(Gallery::kSceneName, Gallery::Build);
  world.RegisterScene(HOME_SCENE_NAME, BuildHomeScene);
  world.RegisterScene(QuarvFindDifference::Gameplay::GAMEFINDDIFFERENCE_SCENE_NAME,
                      QuarvFindDifference::Gameplay::BuildGameFindDifferenceScene);
  MenuScenes::RegisterPopupScenes(world);
  world.RegisterScene(QuarvFindDifference::Gameplay::WIN_SCENE_NAME,
                      QuarvFindDifference::Gameplay::BuildWinScene);
  world.RegisterScene(QuarvFindDifference::Gameplay::LOSE_SCENE_NAME,
                      QuarvFindDifference::Gameplay::BuildLoseScene);
  world.RegisterScene(PolicyAgreementController::POLICYAGREEMENT_SCENE_NAME,
                      BuildPolicyAgreementScene);
  Ovix::View::RegisterDemoScenes(world);
}

void StartFirstScene(Engine::World& world, const Options& options) {
  using QuarvFindDifference::Gameplay::GameFindDifferenceController;
  // The game's own screens wait behind the loading overlay (ads loading); the demo and gallery
  // scenes do without it.
  if (options.scene == "Main" || options.scene == HOME_SCENE_NAME ||
      options.scene == QuarvFindDifference::Gameplay::GAMEFINDDIFFERENCE_SCENE_NAME)
    Ovix::View::Manager::SetLoadingSceneName(LOADING_SCENE_NAME);
  if (options.scene == "Main" && !options.stage) {
    GameFindDifferenceController::SceneData data;
    data.stageData = GameFindDifferenceController::NextStoryStage();
    Ovix::View::Manager::Load(QuarvFindDifference::Gameplay::GAMEFINDDIFFERENCE_SCENE_NAME, data);
    return;
  }
  if (options.scene != QuarvFindDifference::Gameplay::GAMEFINDDIFFERENCE_SCENE_NAME) {
    if (options.stage) Engine::Log::Warning("--stage is for the game screen; ignored");
    world.LoadScene(options.scene);
    return;
  }
  if (!options.stage) {
    Ovix::View::Manager::Load(options.scene);  // the screen plays the catalogue's first stage
    return;
  }
  GameFindDifferenceController::SceneData data;
  if (DataService* service = GameDatabase::Service())
    data = GameFindDifferenceController::SceneData(service->GetStageData(*options.stage));
  if (!data.stageData) Engine::Log::Error("No stage with id {} in the catalogue", *options.stage);
  Ovix::View::Manager::Load(options.scene, data);
}

}  // namespace App
