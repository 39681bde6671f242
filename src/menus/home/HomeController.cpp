/*
 * Opens the home screen in steps that depend on their order: OnActive stores the stage the player
 * comes from, and Start reads it to pick the tab, scroll the map and prefetch stages. Start
 * therefore needs OnActive to have run before it.
 */
#include "menus/home/HomeController.h"

#include "content/StagePrefetch.h"

#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "common/Const.h"
#include "menus/AudioManager.h"
#include "menus/home/DailtStageSelectControl.h"
#include "menus/home/StageSelectControl.h"
#include "menus/home/SwitchTabMenu.h"
#include "screenstack/Manager.h"

Engine::Ref<HomeController> HomeController::instance;

void HomeController::Awake() {
  instance = this;
}

void HomeController::OnDestroy() {
  // Cleared only by the screen it points to: if a newer home screen has already woken, its pointer
  // must stay.
  if (instance.Get() == this) instance = nullptr;
}

void HomeController::OnActive(const std::any& data) {
  Controller::OnActive(data);
  Corvane::AdsMediation::AdsManager::Instance()->HideBanner();
  // The pointer form of any_cast gives null for empty or foreign data instead of throwing. Data
  // without a stage is dropped as well, so Start can use lastPlayedStage without a null check.
  if (const auto* given = std::any_cast<SceneData>(&data); given && given->lastPlayedStage)
    sceneData = *given;
  else
    sceneData.reset();
  FirebaseManager::LogEvent("Home_Show");
  FirebaseManager::LogScreenView("Home", "Main");
}

void HomeController::Start() {
  // The badge and the daily stars tell of missed days before the daily tab is first opened.
  if (DailtStageSelectControl* days = dailyStageSelectControl.Get()) days->Preview();
  SwitchTabMenu* tabs = switchTabMenu.Get();
  if (tabs) tabs->Setup();
  if (sceneData) {
    const StageDataPtr& stage = sceneData->lastPlayedStage;
    const bool daily = stage->IsDailyLevel();
    if (tabs) tabs->ActivateTab(daily ? kDailyTab : kStoryTab);
    if (daily) {
      FirebaseManager::LogEvent("DailySelect_Show");
    } else {
      FirebaseManager::LogEvent("StageSelect_Show");
      if (StageSelectControl* map = mainStageSelectControl.Get())
        map->ScrollToStage(stage->order_in_story);
    }
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgm(std::string(Const::BGM_MAIN));
  QuarvFindDifference::Common::PrefetchStagesAhead(
      GetWorld(), sceneData ? sceneData->lastPlayedStage.get() : nullptr);
}

void HomeController::OnSettingButton() {
  Ovix::View::Manager::Add("SettingPopup");
}
