#pragma once
// A world on a virtual clock with the desktop services' client and the dispatcher wired as the
// app wires them: each frame first ticks the client, then pumps the dispatcher.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "analytics/FirebaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "platform/device/AppInfo.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/firebase/DesktopFirebaseApp.h"

namespace Testing {

class GatewayTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.1;
  static constexpr double kDelay = 0.5;

  void SetUp() override {
    FirebaseManager::ResetForNewRun();
    Platform::AppInfo::SetDevelopmentBuild(true);
    dispatcher.MakeCurrent();
  }
  void TearDown() override {
    world.reset();
    FirebaseManager::ResetForNewRun();
    Platform::AppInfo::SetDevelopmentBuild(Platform::AppInfo::BuiltAsDevelopment());
    Platform::Firebase::FirebaseApp::ClearDefault();
    Platform::MainThreadDispatcher::ClearCurrent();
  }

  // Starts a run whose client answers with `readiness` half a second after the first frame.
  void Start(Platform::Firebase::DesktopReadiness readiness) {
    world.reset();  // one world at a time
    client = std::make_unique<Platform::Firebase::DesktopFirebaseApp>(
        Platform::Firebase::DesktopFirebaseOptions{readiness, kDelay, {}});
    client->MakeDefault();
    world = std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(kStep));
    world->AddSystem(Engine::FramePhase::Input, [this] {
      client->Tick(world->GetTime().RealTime());
      dispatcher.Pump();
    });
    gateway = &AddGateway("FirebaseManager");
  }
  FirebaseManager& AddGateway(const char* name) {
    return world->PersistentScene().CreateObject(name).AddComponent<FirebaseManager>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world->Step();
  }
  // Frames until the answer has reached the main thread.
  void UntilAnswered() { Steps(7); }
  std::vector<Platform::Firebase::LoggedEvent> Sent() {
    return client->GetAnalytics().TakeEvents();
  }

  Engine::LogCapture log;
  Platform::MainThreadDispatcher dispatcher;
  std::unique_ptr<Platform::Firebase::DesktopFirebaseApp> client;
  std::unique_ptr<Engine::World> world;
  FirebaseManager* gateway = nullptr;
  const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace Testing
