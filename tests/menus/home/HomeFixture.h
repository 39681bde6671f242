#pragma once
// The real home screen in a headless 1080 x 1920 world over a small made-up catalogue (story 1
// with stages 1..N, story 2 with days 1..M), the real message boxes, the desktop analytics
// client for the events, a calendar clock the test sets, and a stand-in game screen that keeps
// the stage it was loaded with.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../content/ContentFixture.h"
#include "analytics/FirebaseManager.h"
#include "content/GameDatabase.h"
#include "content/User.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "menus/PopupController.h"
#include "menus/PopupScenes.h"
#include "menus/home/DailtStageSelectControl.h"
#include "menus/home/HomeController.h"
#include "menus/home/HomeScene.h"
#include "menus/home/StageSelectControl.h"
#include "menus/home/SwitchTabMenu.h"
#include "platform/device/CalendarClock.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/firebase/DesktopFirebaseApp.h"
#include "round/GameFindDifferenceController.h"
#include "screenstack/Manager.h"
#include "screenstack/ManagerState.h"
#include "screenstack/SceneDefaultAnimation.h"

namespace HomeTesting {

using QuarvFindDifference::Gameplay::GameFindDifferenceController;

// Stands in for the game screen: it only keeps what it was loaded with.
class GameScreenProbe : public Ovix::View::Controller {
 public:
  static inline StageDataPtr loadedWith;
  std::string SceneName() const override { return "GameFindDifference"; }
  void OnActive(const std::any& data) override {
    const auto* given = std::any_cast<GameFindDifferenceController::SceneData>(&data);
    loadedWith = given ? given->stageData : nullptr;
  }
};

class HomeTest : public ContentTesting::ContentTest {
 protected:
  static constexpr int kMainStages = 12;
  static constexpr int kDays = 10;

  void SetUp() override {
    FirebaseManager::ResetForNewRun();
    dispatcher.MakeCurrent();
    calendar.Set(*Platform::CalendarClock::ParseIso("2026-12-17T15:20"));
    calendar.MakeCurrent();
    Catalogue(ContentTesting::Stories(kMainStages, kDays));
  }
  void TearDown() override {
    world.reset();
    GameScreenProbe::loadedWith = nullptr;
    FirebaseManager::ResetForNewRun();
    Platform::Firebase::FirebaseApp::ClearDefault();
    Platform::MainThreadDispatcher::ClearCurrent();
    Platform::CalendarClock::ClearCurrent();
  }

  void Catalogue(const std::vector<ContentTesting::StageRow>& rows) {
    ContentTesting::WriteCatalogue(CataloguePackaged(), rows);
  }

  // A new run: world, screen, analytics, scenes.
  void StartRun() {
    world.reset();
    User::Unload();
    client = std::make_unique<Platform::Firebase::DesktopFirebaseApp>(
        Platform::Firebase::DesktopFirebaseOptions{Platform::Firebase::DesktopReadiness::Ready,
                                                   0.0,
                                                   {}});
    client->MakeDefault();
    StartWorld();
    Engine::World& w = *world;
    Engine::Input::Of(w).SetPolling(false);
    ASSERT_TRUE(
        Engine::Graphics::Of(w).Open({.headless = true, .size = {1080, 1920}}, resources.get()));
    w.AddSystem(Engine::FramePhase::Input, [this] {
      client->Tick(world->GetTime().RealTime());
      dispatcher.Pump();
    });
    w.PersistentScene().CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    w.RegisterScene(HOME_SCENE_NAME, BuildHomeScene);
    MenuScenes::RegisterPopupScenes(w);
    w.RegisterScene("GameFindDifference", [](Engine::Scene& scene) {
      Engine::GameObject& screen = scene.CreateObject("GameFindDifference");
      auto& probe = screen.AddComponent<GameScreenProbe>();
      auto& animation = screen.AddComponent<Ovix::View::SceneDefaultAnimation>();
      animation.m_Controller = &probe;
      probe.Animation = &animation;
    });
    Steps(3);  // the analytics client answers
    client->GetAnalytics().TakeEvents();
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world->Step();
  }
  // Steps until the screen stack has settled (no shield up), at most ten seconds.
  void Settle() {
    for (int i = 0; i < 600; ++i) {
      Steps(1);
      if (!Ovix::View::Manager::IsActiveShield()) return;
    }
  }

  // Loads the home screen with `data` and lets it settle; `home` is the live screen.
  void OpenHome(std::any data = {}) {
    if (!world) StartRun();
    Ovix::View::Manager::Load(HOME_SCENE_NAME, std::move(data));
    Settle();
    home = HomeController::Instance();
    ASSERT_NE(home, nullptr);
  }
  void OpenHomeAfter(int story, int order) {
    OpenHome(HomeController::SceneData(GameDatabase::Service()->GetStageData(story, order)));
  }

  StageSelectControl& Map() const { return *home->mainStageSelectControl; }
  DailtStageSelectControl& Days() const { return *home->dailyStageSelectControl; }
  // The tile showing stage `order`; the test fails when no tile shows it.
  StageSelectItem& Tile(int order) const {
    StageSelectItem* tile = Map().TileOf(order);
    if (!tile) throw std::out_of_range("no tile shows stage " + std::to_string(order));
    return *tile;
  }
  DailyStageSelectItem& Day(int day) const {
    return *Days().createdStageSelectItems.at(static_cast<std::size_t>(day - 1));
  }
  void ShowDailyTab() {
    home->switchTabMenu->ActivateTab(HomeController::kDailyTab);
    Steps(2);
  }

  // Stars won on stage (story, order); completed when any.
  void Won(int story, int order, int stars) {
    StageDataPtr stage = GameDatabase::Service()->GetStageData(story, order);
    StageSaveData& save = User::GetStageSave(*stage);
    save.starAcquired = stars;
    save.isCompleted = stars > 0;
    if (stars > 0) save.isUnlocked = true;
  }

  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : client->GetAnalytics().TakeEvents()) names.push_back(e.name);
    return names;
  }
  std::vector<Platform::Firebase::LoggedEvent> Events() {
    return client->GetAnalytics().TakeEvents();
  }

  // The message box on top, or null.
  const PopupController* TopPopup() const {
    return dynamic_cast<const PopupController*>(Ovix::View::Manager::TopController());
  }
  std::string TopPopupText() const {
    const PopupController* popup = TopPopup();
    return popup && popup->m_PopupData ? popup->m_PopupData->text : std::string();
  }

  void SetNow(const char* iso) { calendar.Set(*Platform::CalendarClock::ParseIso(iso)); }

  Platform::MainThreadDispatcher dispatcher;
  Platform::CalendarClock calendar;
  std::unique_ptr<Platform::Firebase::DesktopFirebaseApp> client;
  HomeController* home = nullptr;
};

}  // namespace HomeTesting
