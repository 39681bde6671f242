#pragma once
// The game screen of GameScreenFixture with what its flow needs around it: analytics that answer
// at once (events are read back), the result and policy pop-ups registered, and helpers that let
// the screen stack finish a transition.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameScreenFixture.h"
#include "analytics/FirebaseManager.h"
#include "engine/system/Haptics.h"
#include "menus/PolicyAgreementController.h"
#include "menus/PopupScenes.h"
#include "menus/RatePopupController.h"
#include "menus/RatePopupScene.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/firebase/DesktopFirebaseApp.h"
#include "round/LoseController.h"
#include "round/ResultPopupScenes.h"
#include "round/WinController.h"

namespace Testing {

class GameFlowTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    FirebaseManager::ResetForNewRun();
    dispatcher.MakeCurrent();
    client = std::make_unique<Platform::Firebase::DesktopFirebaseApp>(
        Platform::Firebase::DesktopFirebaseOptions{
            Platform::Firebase::DesktopReadiness::Ready, 0, {}});
    client->MakeDefault();
    Wire();
  }
  void TearDown() override {
    t.reset();
    FirebaseManager::ResetForNewRun();
    Platform::Firebase::FirebaseApp::ClearDefault();
    Platform::MainThreadDispatcher::ClearCurrent();
    GameScreenTest::TearDown();
  }
  // Plays a round with the policy already accepted, analytics ready and no events pending, on a
  // small screen: these tests run many frames.
  void PlayFlow(int differences, float timeToPlay, std::vector<int> thresholds = {},
                int order = 5) {
    store->SetInt(PolicyAgreementController::PREF_HAS_ACCEPTED_POLICY, 1);
    Play(differences, timeToPlay, std::move(thresholds), 540, 960);
    stage->order_in_story = order;
    t->Frames(3);
    Sent();
  }

  std::vector<std::string> SentNames() {
    std::vector<std::string> names;
    for (const auto& e : Sent()) names.push_back(e.name);
    return names;
  }
  std::vector<Platform::Firebase::LoggedEvent> Sent() {
    return client->GetAnalytics().TakeEvents();
  }
  std::string Top() {
    const auto names = Ovix::View::Manager::StackSceneNames();
    return names.empty() ? std::string() : names.front();
  }
  // Frames until the screen stack has finished its transition.
  void Settle() {
    for (int i = 0; i < 600 && (i < 2 || Ovix::View::Manager::IsActiveShield()); ++i) t->Frames(1);
  }
  template <typename T>
  T* TopAs() {
    return dynamic_cast<T*>(Ovix::View::Manager::TopController());
  }
  void FindAll(int differences) {
    for (int i = 0; i < differences; ++i) Find(i);
  }

  Platform::MainThreadDispatcher dispatcher;
  std::unique_ptr<Platform::Firebase::DesktopFirebaseApp> client;

 private:
  void Wire() {
    Engine::World& world = t->world;
    world.AddSystem(Engine::FramePhase::Input, [this] {
      client->Tick(t->world.GetTime().RealTime());
      dispatcher.Pump();
    });
    world.PersistentScene().CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    world.RegisterScene(QuarvFindDifference::Gameplay::WIN_SCENE_NAME,
                        QuarvFindDifference::Gameplay::BuildWinScene);
    world.RegisterScene(QuarvFindDifference::Gameplay::LOSE_SCENE_NAME,
                        QuarvFindDifference::Gameplay::BuildLoseScene);
    world.RegisterScene(PolicyAgreementController::POLICYAGREEMENT_SCENE_NAME,
                        BuildPolicyAgreementScene);
    MenuScenes::RegisterPopupScenes(world);
    world.RegisterScene(RATEPOPUP_SCENE_NAME, BuildRatePopupScene);
  }
};

}  // namespace Testing
