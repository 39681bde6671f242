// The boot screen in a headless world: the desktop analytics client and ad network answer on
// the virtual clock; "Home" and "GameFindDifference" are stand-ins that note they were loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "common/Const.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/storage/SettingsStore.h"
#include "menus/PopupScenes.h"
#include "menus/boot/MainController.h"
#include "menus/boot/MainScene.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/ads/HouseAdPresenter.h"
#include "platform/device/CalendarClock.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/firebase/DesktopFirebaseApp.h"
#include "screenstack/Manager.h"
#include "screenstack/SceneDefaultAnimation.h"

namespace {

using Corvane::AdsMediation::AdsManager;
using Platform::Firebase::DesktopReadiness;

// Stands in for the screen that follows the boot. Its findings are static because the boot loop
// reads them without holding the probe, and a non-empty arrived is the signal that ends that loop.
class ArrivalProbe : public Ovix::View::Controller {
 public:
  static inline std::string arrived;
  static inline bool hadData = false;
  std::string name;
  std::string SceneName() const override { return name; }
  // Records whether the screen was loaded with data at all; the content is not kept.
  void OnActive(const std::any& data) override {
    arrived = name;
    hadData = data.has_value();
  }
};

// What the boot screen showed at its end (the screen itself is gone once the next one loaded).
struct BootResult {
  std::optional<bool> showOpenAds;
  // Three outcomes: true when the ad loaded, false when there was none to show, and empty when the
  // wait ran out before an answer came.
  std::optional<bool> doneLoadAds;
  bool firebaseCallbackSuccess = false;
  int analyticsSteps = 0;
  int adSteps = 0;
};

// One run's settings. The defaults describe a run where both services answer well, so a test names
// just the fields it changes.
struct Start {
  std::optional<int> openCount;  // none: the key was never written
  DesktopReadiness analytics = DesktopReadiness::Ready;
  double analyticsDelay = 0.5;
  bool adFills = true;
  double adLatency = 1;
};

// The store and the dispatcher belong to the fixture and outlive a single boot, while the world,
// client and network are rebuilt for each one. That is how an open count carries over from one run
// to the next.
class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FirebaseManager::ResetForNewRun();
    AdsManager::ResetForNewRun();
    ArrivalProbe::arrived.clear();
    dispatcher.MakeCurrent();
    store.MakeCurrent();
  }
  // The world goes first because its frame system uses the client and the network. The "current"
  // and "default" registrations are cleared afterwards, so the next test does not find objects of
  // this one.
  void TearDown() override {
    world.reset();
    network.reset();
    AdsManager::ResetForNewRun();
    FirebaseManager::ResetForNewRun();
    Platform::Firebase::FirebaseApp::ClearDefault();
    Platform::MainThreadDispatcher::ClearCurrent();
    Engine::SettingsStore::ClearCurrent();
    Platform::CalendarClock::ClearCurrent();
  }

  // Boots once with that start's services and steps until the next screen took over.
  void Boot(const Start& start) {
    StartBoot(start);
    result.reset();
    // The limit of 3600 frames is 60 virtual seconds at 1/60 s each. It keeps a boot that never
    // leaves its screen from hanging the test; arrived then stays empty and the checks fail.
    for (int frame = 0; frame < 3600 && ArrivalProbe::arrived.empty(); ++frame) {
      world->Step();
      // Looked up again every frame, since the main controller changes when the next screen loads
      // and the cast then gives null. The values are copied out while the finished screen is still
      // there.
      auto* screen = dynamic_cast<MainController*>(Ovix::View::Manager::MainController());
      if (screen && screen->IsFinished())
        result = BootResult{screen->showOpenAds, screen->doneLoadAds,
                            screen->firebaseCallbackSuccess, screen->AnalyticsWaitSteps(),
                            screen->AdWaitSteps()};
    }
  }

  // A new run with that start's services, the boot screen asked for.
  void StartBoot(const Start& start) {
    // Drops the old world before the network and, further down, the client are replaced, because
    // the old frame system holds on to this fixture and would tick them.
    world.reset();
    network.reset();
    AdsManager::ResetForNewRun();
    FirebaseManager::ResetForNewRun();
    ArrivalProbe::arrived.clear();
    // Without a count the store is left as it is, so in a fresh fixture the key is truly missing,
    // which is different from a stored 0.
    if (start.openCount) store.SetInt(Const::PREF_OPEN_COUNT, *start.openCount);
    client = std::make_unique<Platform::Firebase::DesktopFirebaseApp>(
        Platform::Firebase::DesktopFirebaseOptions{start.analytics, start.analyticsDelay, {}});
    client->MakeDefault();
    Platform::Ads::AdNetworkRules rules;
    rules.defaults.fill = start.adFills;
    rules.defaults.latencySeconds = start.adLatency;
    network = std::make_unique<Platform::Ads::DesktopAdNetwork>(rules);
    network->MakeCurrent();
    // Time moves 1/60 s per step and not with the real clock, so delays and budgets come out the
    // same on every machine.
    world = std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(1.0 / 60));
    Engine::Input::Of(*world).SetPolling(false);
    ASSERT_TRUE(Engine::Graphics::Of(*world).Open({.headless = true, .size = {270, 480}}, nullptr));
    // Both services are advanced on the world's own time, then the dispatcher runs what they
    // queued, all in the input phase of the frame.
    world->AddSystem(Engine::FramePhase::Input, [this] {
      client->Tick(world->GetTime().RealTime());
      network->Tick(world->GetTime().RealTime());
      dispatcher.Pump();
    });
    // Lives in the persistent scene so that it is still there after the boot screen has been
    // replaced.
    world->PersistentScene().CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    world->RegisterScene(MAIN_SCENE_NAME, BuildMainScene);
    MenuScenes::RegisterPopupScenes(*world);
    for (const char* name : {"Home", "GameFindDifference"})
      world->RegisterScene(name, [name](Engine::Scene& scene) {
        // The builder runs later, when the scene is loaded. It captures the pointer by value, and
        // that stays valid because the names are string literals.
        Engine::GameObject& root = scene.CreateObject(name);
        auto& probe = root.AddComponent<ArrivalProbe>();
        probe.name = name;
        auto& animation = root.AddComponent<Ovix::View::SceneDefaultAnimation>();
        // The controller and its animation point at each other; both links are set here by hand
        // since no real scene builder does it for the probe.
        animation.m_Controller = &probe;
        probe.Animation = &animation;
      });
    Ovix::View::Manager::Load(MAIN_SCENE_NAME);
  }

  // Reports a missing result but still returns something readable, so the remaining checks fail
  // one by one instead of reading an empty optional.
  const BootResult& Finished() const {
    EXPECT_TRUE(result.has_value());
    static const BootResult none;
    return result ? *result : none;
  }
  std::vector<Platform::Firebase::LoggedEvent> Events() {
    return client->GetAnalytics().TakeEvents();
  }

  Platform::MainThreadDispatcher dispatcher;
  Engine::SettingsStore store;
  std::unique_ptr<Platform::Firebase::DesktopFirebaseApp> client;
  std::unique_ptr<Platform::Ads::DesktopAdNetwork> network;
  std::unique_ptr<Engine::World> world;
  std::optional<BootResult> result;
};

TEST_F(BootTest, TheFirstStartGoesStraightToTheFirstStageWithoutAnOpeningAd) {
  Boot({});
  EXPECT_EQ(ArrivalProbe::arrived, "GameFindDifference");
  EXPECT_FALSE(ArrivalProbe::hadData) << "no data: the game screen plays stage 1";
  // The key was never written before this run, so counting starts from nothing and the first start
  // leaves 1.
  EXPECT_EQ(store.GetInt(Const::PREF_OPEN_COUNT), 1);
  EXPECT_FALSE(store.HasUnsavedChanges()) << "the count is written at once";
  const BootResult& screen = Finished();
  EXPECT_EQ(screen.showOpenAds, false);
  // A plain false, not empty: with no opening ad wanted, the question is settled without a single
  // wait step.
  EXPECT_EQ(screen.doneLoadAds, false);
  EXPECT_EQ(screen.adSteps, 0);
  EXPECT_EQ(AdsManager::TIME_BETWEEN_ADS, 25);
  EXPECT_EQ(Ovix::View::Manager::LoadingSceneName(), "Loading");
  EXPECT_FALSE(Platform::Ads::HouseAdPresenter::Instance() &&
               Platform::Ads::HouseAdPresenter::Instance()->CurrentFullScreen());
}

TEST_F(BootTest, LaterStartsGoHomeWithTheOpeningAdWhenItLoadedInTime) {
  // The three ways a wait for the ad can end. No fill is an answer, so loaded is false; with 20 s
  // of latency the budget runs out first, so loaded stays empty.
  struct Case {
    const char* name;
    bool fills;
    double latency;
    std::optional<bool> loaded;
    bool adShown;
  } cases[] = {
      {"loads in a second", true, 1, true, true},
      {"no fill", false, 1, false, false},
      {"slower than the budget", true, 20, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot({.openCount = 1, .adFills = c.fills, .adLatency = c.latency});
    EXPECT_EQ(ArrivalProbe::arrived, "Home");
    EXPECT_FALSE(ArrivalProbe::hadData);
    EXPECT_EQ(store.GetInt(Const::PREF_OPEN_COUNT), 2);
    const BootResult& screen = Finished();
    EXPECT_EQ(screen.showOpenAds, true);
    EXPECT_EQ(screen.doneLoadAds, c.loaded);
    if (!c.loaded.has_value()) {
      EXPECT_EQ(screen.adSteps, 500) << "the whole budget, in 0.01 s steps";
    }
    // An ad that loads after the budget is not shown either.
    for (int i = 0; i < 600; ++i) world->Step();
    const auto* presenter = Platform::Ads::HouseAdPresenter::Instance();
    // A presenter may not exist when no ad was ever shown, so it is tested before its full-screen
    // ad is asked for.
    EXPECT_EQ(presenter && presenter->CurrentFullScreen().has_value(), c.adShown);
    store.SetInt(Const::PREF_OPEN_COUNT, 1);
  }
}

TEST_F(BootTest, TheAnalyticsWaitEndsWithItsAnswerOrAfterItsBudget) {
  // Bounds on the wait, counted in steps. A delay of 1.5 s is 90 frames at 1/60 s, which gives the
  // upper limit; part of it may pass before the screen starts waiting, so fewer steps are allowed.
  // With no answer the count is exactly 201.
  struct Case {
    const char* name;
    DesktopReadiness readiness;
    double delay;
    int minSteps, maxSteps;
  } cases[] = {
      {"answers at once", DesktopReadiness::Ready, 0, 0, 0},
      {"answers after a second and a half", DesktopReadiness::Ready, 1.5, 40, 90},
      {"reports the service unavailable", DesktopReadiness::Unavailable, 1.5, 40, 90},
      {"never answers", DesktopReadiness::Never, 0, 201, 201},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot({.openCount = 3, .analytics = c.readiness, .analyticsDelay = c.delay});
    const BootResult& screen = Finished();
    EXPECT_GE(screen.analyticsSteps, c.minSteps);
    EXPECT_LE(screen.analyticsSteps, c.maxSteps);
    // The flag means that an answer came, not that the service can be used: "unavailable" also
    // sets it, and only silence leaves it false.
    EXPECT_EQ(screen.firebaseCallbackSuccess, c.readiness != DesktopReadiness::Never);
    EXPECT_EQ(ArrivalProbe::arrived, "Home");
  }
}

TEST_F(BootTest, TheSplashEventNamesTheHourOfTheCalendarClock) {
  // The end of the period wraps at midnight, so hour 23 gives "23-0" and not "23-24".
  for (const auto& [hour, text] : std::vector<std::pair<int, std::string>>{
           {0, "0-1"}, {9, "9-10"}, {22, "22-23"}, {23, "23-0"}})
    EXPECT_EQ(MainController::TimePeriodHour(hour), text);

  Platform::CalendarClock clock;
  // Must be set and made current before the boot, because the hour is read while the splash event
  // is being logged.
  clock.Set(*Platform::CalendarClock::ParseIso("2026-12-24T23:10"));
  clock.MakeCurrent();
  Boot({.openCount = 5});
  std::optional<Platform::Firebase::LoggedEvent> splash;
  for (const auto& e : Events())
    if (e.name == "Splash_Show") splash = e;
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->params["time_period_hour"], "23-0");
}

TEST_F(BootTest, TheLoadingBarCreepsWhileWaitingAndFillsAtTheEnd) {
  // Analytics never answers here, which holds the screen in its first wait for the full budget and
  // makes the slow phase long enough to measure.
  StartBoot({.openCount = 2, .analytics = DesktopReadiness::Never, .adFills = false});
  // A checked reference and not a raw pointer: the screen is destroyed when the next one takes
  // over, and the loops below test it for that.
  Engine::Ref<MainController> screen;
  for (int i = 0; i < 600 && !screen; ++i) {
    world->Step();
    screen = dynamic_cast<MainController*>(Ovix::View::Manager::MainController());
  }
  ASSERT_TRUE(screen);
  for (int i = 0; i < 100; ++i) world->Step();
  // At 0.002 a frame, 100 frames add about 0.2, the middle of the range allowed below.
  const float creeping = screen->loadProgress->Value();
  EXPECT_GT(creeping, 0.1f);
  EXPECT_LT(creeping, 0.3f) << "0.002 a frame while nothing has answered";
  // The analytics budget ends after 201 steps; the bar then hurries to 0.9 at 0.01 a frame.
  float highest = 0;
  for (int i = 0; i < 600 && screen; ++i) {
    // Read before the step, as the step may destroy the screen. Keeping the maximum means the
    // exact frame in which the bar peaks does not matter.
    highest = std::max(highest, screen->loadProgress->Value());
    world->Step();
  }
  EXPECT_GE(highest, 0.9f) << "caught up once the analytics wait ended, before the screen left";
}

}  // namespace
