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
#include "menus/RatePopupController.h"
#include "menus/RatePopupScene.h"
#include "menus/SettingPopupController.h"
#include "menus/TutorialPopupController.h"
#include "menus/TutorialPopupScene.h"
#include "menus/boot/MainController.h"
#include "menus/boot/MainScene.h"
#include "menus/home/HomeController.h"
#include "menus/home/HomeScene.h"
#include "menus/home/StageSelectController.h"
#include "round/GameFindDifferenceController.h"
#include "round/GameFindDifferenceScene.h"
#include "round/LoseController.h"
#include "round/ResultPopupScenes.h"
#include "round/RoundTemplates.h"
#include "round/StageMakerFindDifferenceController.h"
#include "round/StageMakerScene.h"
#include "round/WinController.h"
#include "screenstack/DemoScenes.h"
#include "screenstack/Manager.h"

namespace App {

std::vector<std::string> UiArtSetsOfFirstScreens(const std::string& scene) {
  // The boot screen leads to the game screen in a first run and to the home map after.
  const std::vector<std::string> round(std::begin(RoundTemplates::kUiArtSets),
                                       std::end(RoundTemplates::kUiArtSets));
  if (scene == MAIN_SCENE_NAME) {
    std::vector<std::string> sets{"title", "boot"};
    sets.insert(sets.end(), round.begin(), round.end());
    return sets;
  }
  if (scene == HOME_SCENE_NAME) return {"title", "mapAndRound", "menus", "shared"};
  return round;
}

void RegisterScenes(Engine::World& world) {
  world.RegisterScene(MAIN_SCENE_NAME, BuildMainScene);
  world.RegisterScene(Gallery::kSceneName, Gallery::Build);
  world.RegisterScene(HOME_SCENE_NAME, BuildHomeScene);
  world.RegisterScene(STAGESELECT_SCENE_NAME, BuildStageSelectScene);
  world.RegisterScene(QuarvFindDifference::Gameplay::GAMEFINDDIFFERENCE_SCENE_NAME,
                      QuarvFindDifference::Gameplay::BuildGameFindDifferenceScene);
  world.RegisterScene(QuarvFindDifference::Common::STAGEMAKERFINDDIFFERENCE_SCENE_NAME,
                      QuarvFindDifference::Common::BuildStageMakerScene);
  MenuScenes::RegisterPopupScenes(world);
  world.RegisterScene(QuarvFindDifference::Gameplay::WIN_SCENE_NAME,
                      QuarvFindDifference::Gameplay::BuildWinScene);
  world.RegisterScene(QuarvFindDifference::Gameplay::LOSE_SCENE_NAME,
                      QuarvFindDifference::Gameplay::BuildLoseScene);
  world.RegisterScene(PolicyAgreementController::POLICYAGREEMENT_SCENE_NAME,
                      BuildPolicyAgreementScene);
  world.RegisterScene(TUTORIALPOPUP_SCENE_NAME, BuildTutorialPopupScene);
  world.RegisterScene(RATEPOPUP_SCENE_NAME, BuildRatePopupScene);
  Ovix::View::RegisterDemoScenes(world);
}

namespace {
// Pop-ups a designer can open on their own with --scene, to look at them.
bool IsStandalonePopup(const std::string& scene) {
  return scene == TUTORIALPOPUP_SCENE_NAME || scene == RATEPOPUP_SCENE_NAME ||
         scene == SETTINGPOPUP_SCENE_NAME;
}
}  // namespace

void StartFirstScene(Engine::World& world, const Options& options) {
  using QuarvFindDifference::Gameplay::GameFindDifferenceController;
  // The game's own screens wait behind the loading overlay (ads loading); the demo and gallery
  // scenes do without it. The boot screen sets it itself: a second overlay would stay behind.
  if (options.scene == HOME_SCENE_NAME || options.scene == STAGESELECT_SCENE_NAME ||
      options.scene == QuarvFindDifference::Gameplay::GAMEFINDDIFFERENCE_SCENE_NAME)
    Ovix::View::Manager::SetLoadingSceneName(LOADING_SCENE_NAME);
  // Screens go through the screen stack, so it knows them from their first frame.
  if (options.scene == MAIN_SCENE_NAME || options.scene == HOME_SCENE_NAME ||
      options.scene == STAGESELECT_SCENE_NAME) {
    if (options.stage) Engine::Log::Warning("--stage is for the game screen; ignored");
    Ovix::View::Manager::Load(options.scene);
    return;
  }
  if (options.scene == QuarvFindDifference::Common::STAGEMAKERFINDDIFFERENCE_SCENE_NAME) {
    // The maker opens on the stage given (a new, empty one without).
    StageDataPtr row;
    if (DataService* service = GameDatabase::Service(); service && options.stage)
      row = service->GetStageData(*options.stage);
    if (options.stage && !row)
      Engine::Log::Error("No stage with id {} in the catalogue", *options.stage);
    Ovix::View::Manager::Load(options.scene, row);
    return;
  }
  if (IsStandalonePopup(options.scene)) {
    Ovix::View::Manager::Add(options.scene);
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
