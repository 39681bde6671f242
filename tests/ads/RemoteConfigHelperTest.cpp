// The remote-configuration helper over the desktop client, wired as the app wires it: readiness,
// the one fetch of a run, its subscribers, the typed getters and the cache expiry it asks for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ads/FirebaseRemoteConfigHelper.h"
#include "analytics/FirebaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "platform/device/AppInfo.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/firebase/DesktopFirebaseApp.h"

namespace {

namespace fs = std::filesystem;
using Platform::Firebase::DesktopReadiness;
using Helper = FirebaseRemoteConfigHelper;

// Each test plays one or more runs of the game. Start builds a run, End tears it down, and the
// folder with the server file and the client's cache lasts across the runs of one test.
class RemoteConfigHelperTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.1;

  RemoteConfigHelperTest() {
    std::random_device random;
    // The process id and a random number keep tests running in parallel out of each other's
    // folders.
    folder = fs::temp_directory_path() / fmt::format("dt-rch-{}-{:08x}", ::getpid(), random());
    fs::create_directories(folder);
    // Each value serves a getter case: fractions for truncation, a word that is no number, a
    // number too large for an int, and a flag written as text.
    Server(R"({"hint_prompt_interval": 7.5, "whole": 3.9, "negative": -3.9, "word": "abc",
               "huge": 1e12, "flag": "true", "greeting": "hello"})");
  }
  ~RemoteConfigHelperTest() override {
    // The run ends before its folder is removed. The build flag is process-wide, so it is put back
    // for later tests, and the error_code overload keeps a failed removal from throwing out of the
    // destructor.
    End();
    Platform::AppInfo::SetDevelopmentBuild(Platform::AppInfo::BuiltAsDevelopment());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Opening the stream truncates the file, so each call replaces all of the server's values.
  void Server(const std::string& text) { std::ofstream(folder / "server.json") << text; }

  // A run of the game over the same data folder.
  void Start(DesktopReadiness readiness = DesktopReadiness::Ready, bool unreachable = false,
             bool development = true) {
    // Ending any earlier run first lets a test call Start repeatedly to play successive launches.
    End();
    Platform::AppInfo::SetDevelopmentBuild(development);
    dispatcher.MakeCurrent();
    Platform::Firebase::DesktopFirebaseOptions options{readiness, 0.5, folder, {}};
    options.remoteConfig.serverFile = folder / "server.json";
    options.remoteConfig.unreachable = unreachable;
    client = std::make_unique<Platform::Firebase::DesktopFirebaseApp>(options);
    client->MakeDefault();
    world = std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(kStep));
    // The client ticks before the dispatcher is pumped, so whatever a tick posts to the main
    // thread is delivered in the same step.
    world->AddSystem(Engine::FramePhase::Input, [this] {
      client->Tick(world->GetTime().RealTime());
      dispatcher.Pump();
    });
    // The manager and the helper live in the persistent scene, with the manager created first.
    world->PersistentScene().CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    helper = &AddHelper();
  }
  Helper& AddHelper() {
    return world->PersistentScene().CreateObject("Remote").AddComponent<Helper>();
  }
  void End() {
    // The world goes first because its system uses the client. The static state of both classes is
    // then reset, or the next run would begin already initialised.
    world.reset();
    client.reset();
    FirebaseManager::ResetForNewRun();
    Helper::ResetForNewRun();
    Platform::Firebase::FirebaseApp::ClearDefault();
    Platform::MainThreadDispatcher::ClearCurrent();
  }
  void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest step. Plain truncation could lose one: 0.3 / 0.1 comes out
    // slightly below 3 in floating point and would give two steps.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) world->Step();
  }
  // Readiness, the token, the fetch and the activation reach the main thread.
  void UntilFetched() { Seconds(2); }
  // Counts lines equal to the whole text, not lines that merely contain it.
  int Count(const std::string& text) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text == text;
    return n;
  }

  Engine::LogCapture log;
  fs::path folder;
  // Members are destroyed in reverse order, so the dispatcher outlasts the client and the world
  // declared after it.
  Platform::MainThreadDispatcher dispatcher;
  std::unique_ptr<Platform::Firebase::DesktopFirebaseApp> client;
  std::unique_ptr<Engine::World> world;
  // Borrowed from the world and replaced by each Start; it must not be used after End.
  Helper* helper = nullptr;
};

TEST_F(RemoteConfigHelperTest, ASubscriberBeforeReadinessHearsOnceAfterTheFetchEvenAFailedOne) {
  // Unreachable first: the reachable run leaves values in the cache.
  for (const bool unreachable : {true, false}) {
    SCOPED_TRACE(unreachable ? "unreachable" : "reachable");
    log.Clear();
    Start(DesktopReadiness::Ready, unreachable);
    std::vector<bool> heard;
    Helper::CheckAndHandleFetchConfig([&](Engine::Object* sender, bool ok) {
      EXPECT_EQ(sender, nullptr);
      heard.push_back(ok);
    });
    // No step has run yet, so the getter gives the caller's default even though the server holds
    // 7.5.
    EXPECT_EQ(Helper::GetFloat("hint_prompt_interval", 15), 15) << "before initialisation";
    UntilFetched();
    if (unreachable) {
      EXPECT_TRUE(heard.empty()) << "the server has not timed out yet";
      EXPECT_FALSE(Helper::FetchCompleted());
      EXPECT_EQ(Helper::GetFloat("hint_prompt_interval", 15), 15) << "no remote value yet";
      // Together with the two seconds before, this carries the unreachable run past the client's
      // timeout.
      Seconds(60);
      EXPECT_EQ(Count("Firebase Error code: 2"), 1);
    } else {
      EXPECT_EQ(Helper::GetFloat("hint_prompt_interval", 15), 7.5f);
    }
    // The subscriber hears true in the unreachable run as well, so the flag does not tell whether
    // values arrived, only that the fetch is over.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_TRUE(Helper::FetchCompleted());
    EXPECT_EQ(Count("Fetching data..."), 1);
    EXPECT_EQ(Count("Fetch async done"), 1);
    Seconds(70);
    EXPECT_EQ(heard.size(), 1u) << "one fetch per run";
  }
}

TEST_F(RemoteConfigHelperTest, ReadinessReportedFalseAnswersAtOnceWithFalseAndKeepsDefaults) {
  Start(DesktopReadiness::Unavailable);
  UntilFetched();
  // Both variables start opposite to the expected result, so a callback that never ran cannot
  // pass.
  bool called = false, answer = true;
  Helper::CheckAndHandleFetchConfig([&](Engine::Object*, bool ok) {
    called = true;
    answer = ok;
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(answer);
  EXPECT_GE(Count("Firebase Remote: init not success"), 1);
  // The server file does hold "whole" and "greeting"; the defaults come back because nothing was
  // fetched.
  EXPECT_EQ(Helper::GetInt("whole", 8), 8);
  EXPECT_EQ(Helper::GetString("greeting", "fallback"), "fallback");
  EXPECT_EQ(Count("Fetching data..."), 0);
}

TEST_F(RemoteConfigHelperTest, TypedGettersReadTheActiveValuesAndRefuseNonsense) {
  Start();
  UntilFetched();
  // Conversion to int cuts towards zero: 3.9 gives 3 and -3.9 gives -3, not -4.
  EXPECT_EQ(Helper::GetInt("whole", 0), 3);
  EXPECT_EQ(Helper::GetInt("negative", 0), -3);
  EXPECT_EQ(Helper::GetInt("missing", 42), 42);
  EXPECT_EQ(Helper::GetInt("word", 42), 42) << "not a number";
  EXPECT_EQ(Helper::GetInt("huge", 42), 42) << "beyond an int";
  EXPECT_FLOAT_EQ(Helper::GetFloat("negative", 0), -3.9f);
  EXPECT_FLOAT_EQ(Helper::GetFloat("word", 1.5f), 1.5f);
  EXPECT_TRUE(Helper::GetBool("flag", false));
  // Getters treat a missing key differently: GetInt returns the caller's default, while GetBool
  // gives false and GetString an empty string.
  EXPECT_FALSE(Helper::GetBool("missing", true)) << "a key without a value reads false";
  EXPECT_TRUE(Helper::GetBool("word", true)) << "unreadable: the caller's default";
  EXPECT_EQ(Helper::GetString("greeting", ""), "hello");
  EXPECT_EQ(Helper::GetString("missing", "fallback"), "") << "not the caller's default";
  // The placement configuration's key has its empty in-app default.
  const auto value = client->GetRemoteConfig().GetValue(Helper::kDefaultPlacementConfigKey);
  EXPECT_EQ(value.Source(), Platform::Firebase::ValueSource::Default);
}

TEST_F(RemoteConfigHelperTest, ASecondHelperGoesAwayWithoutFetching) {
  Start();
  Helper& second = AddHelper();
  // The reference is taken while the object is alive and tests false once it has been destroyed,
  // which is how the test sees the second helper go.
  Engine::Ref<Engine::GameObject> secondObject(&second.GetGameObject());
  UntilFetched();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(Helper::instance.Get(), helper);
  EXPECT_EQ(Count("Fetching data..."), 1);
}

TEST_F(RemoteConfigHelperTest, AReleaseBuildKeepsFetchedValuesForTwelveHours) {
  Start(DesktopReadiness::Ready, false, /*development=*/false);
  UntilFetched();
  EXPECT_EQ(Helper::GetString("greeting", ""), "hello");
  // The server changes between runs, so the next run's answer tells the cache and a new fetch
  // apart.
  Server(R"({"greeting": "changed"})");

  Start(DesktopReadiness::Ready, false, /*development=*/false);
  // Values cached by the earlier run stay out of reach until this run has initialised.
  EXPECT_EQ(Helper::GetString("greeting", "x"), "x") << "not initialised yet";
  UntilFetched();
  EXPECT_EQ(Helper::GetString("greeting", ""), "hello") << "the cache is fresh";

  // Same folder and same cache; only the build flag differs, and that is enough for "changed" to
  // come through.
  Start(DesktopReadiness::Ready, false, /*development=*/true);
  UntilFetched();
  EXPECT_EQ(Helper::GetString("greeting", ""), "changed") << "development builds always fetch";
}

}  // namespace
