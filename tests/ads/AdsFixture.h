#pragma once
// A game world on a virtual clock with what the ads need: the main-thread dispatcher and the
// desktop ad network ticked at the start of every frame (as the app does), and the ads manager
// made on demand. Fake network helpers can be registered under the helpers' template names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdMobManager.h"
#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/device/NetworkReachability.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "screenstack/TemplateRegistry.h"

namespace Testing {

using namespace Corvane::AdsMediation;
using Corvane::AdMob::AdMobManager;

class AdsTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60;

  AdsTest() {
    AdsManager::ResetForNewRun();
    Platform::Network::SetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    dispatcher.MakeCurrent();
    NewWorld();
  }
  // A fresh run: a new world, network and manager.
  void NewWorld() {
    world.reset();
    network = std::make_unique<Platform::Ads::DesktopAdNetwork>();
    network->MakeCurrent();
    AdsManager::ResetForNewRun();
    world = std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(kStep));
    world->AddSystem(Engine::FramePhase::Input, [this] {
      network->Tick(world->GetTime().RealTime());
      dispatcher.Pump();
    });
  }
  ~AdsTest() override {
    world.reset();
    network.reset();
    Platform::MainThreadDispatcher::ClearCurrent();
    AdsManager::ResetForNewRun();
    AdMobManager::TIMEOUT_LOADAD = 12;
    Platform::Network::SetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  void Steps(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step();
  }
  void Seconds(double seconds) { Steps(static_cast<int>(seconds / kStep + 0.5)); }

  void SetRules(const Platform::Ads::AdNetworkRules& rules) { network->SetRules(rules); }

  // Registers `builder` under a helper's template name before the manager is made.
  void RegisterTemplate(const std::string& name, std::function<void(Engine::GameObject&)> builder) {
    Ovix::View::TemplateRegistry::Of(*world).Register(name, std::move(builder));
  }

  AdsManager& Manager() {
    AdsManager* manager = AdsManager::Instance();
    EXPECT_NE(manager, nullptr);
    Steps();  // the helpers' first frame
    return *manager;
  }

  bool Logged(Engine::LogLevel level, const std::string& text) const {
    return log.Contains(level, text);
  }
  int Count(const std::string& text) const {
    const auto lines = log.Lines();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const Engine::LogLine& l) { return l.text == text; }));
  }

  Engine::LogCapture log;
  Platform::MainThreadDispatcher dispatcher;
  std::unique_ptr<Platform::Ads::DesktopAdNetwork> network;
  std::unique_ptr<Engine::World> world;
};

// A network helper whose answers the test scripts: each request records its call and reports
// what the test set, at once or when the test calls Answer.
class FakeHelper final : public Engine::Component, public IAdsNetworkHelper {
 public:
  struct Call {
    std::string op;
    int placement;
  };
  std::vector<Call> calls;
  // Every fake's requests in call order, as "<template name>:<op>".
  static inline std::vector<std::string> journal;
  // Answers given at once; unset ones wait for the test.
  std::optional<bool> bannerAnswer, interstitialAnswer;
  std::optional<RewardResult> rewardAnswer;
  InterstitialDelegate pendingBool;
  RewardDelegate pendingReward;

  using IAdsNetworkHelper::ShowBanner;
  void ShowBanner(AdPlacement::Type p, const BannerTransform&, InterstitialDelegate done) override {
    calls.push_back({"banner", p});
    Answer(bannerAnswer, std::move(done));
  }
  void HideBanner() override { calls.push_back({"hide", 0}); }
  void ShowInterstitial(AdPlacement::Type p, InterstitialDelegate done) override {
    calls.push_back({"show_interstitial", p});
    if (done) done(true);
  }
  void RequestInterstitialNoShow(AdPlacement::Type p, InterstitialDelegate done, bool) override {
    calls.push_back({"interstitial", p});
    journal.push_back(GetGameObject().Name() + ":interstitial");
    Answer(interstitialAnswer, std::move(done));
  }
  void RequestInterstitialRewardedNoShow(AdPlacement::Type p, RewardDelegate done) override {
    calls.push_back({"rewarded_interstitial", p});
    AnswerReward(std::move(done));
  }
  void ShowInterstitialRewarded(AdPlacement::Type p, RewardDelegate done) override {
    calls.push_back({"show_rewarded_interstitial", p});
    AnswerReward(std::move(done));
  }
  void Reward(AdPlacement::Type p, RewardDelegate done) override {
    calls.push_back({"reward", p});
    AnswerReward(std::move(done));
  }

 private:
  void Answer(const std::optional<bool>& answer, InterstitialDelegate done) {
    if (answer && done)
      done(*answer);
    else
      pendingBool = std::move(done);
  }
  void AnswerReward(RewardDelegate done) {
    if (rewardAnswer && done)
      done(*rewardAnswer);
    else
      pendingReward = std::move(done);
  }
};

inline std::function<void(Engine::GameObject&)> FakeHelperTemplate(const char* name) {
  return [name](Engine::GameObject& root) {
    root.SetName(name);
    root.AddComponent<FakeHelper>();
  };
}

}  // namespace Testing
