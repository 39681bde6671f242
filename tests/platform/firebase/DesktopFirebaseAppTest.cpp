#include "platform/firebase/DesktopFirebaseApp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "DurableSteps.h"
#include "platform/firebase/DesktopInstallations.h"

namespace Platform::Firebase {
namespace {

// A folder of its own for each test that writes files, removed with everything in it when the
// object goes.
class TempDir {
 public:
  TempDir() {
    // The process id and a random number in the name keep test runs that share the temporary
    // folder apart.
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            fmt::format("dt-firebase-{}-{:08x}", ::getpid(), random());
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error code the removal reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Each line has to be a whole JSON value: parse() throws on a broken one, which fails the test. A
// missing file gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(DesktopReadinessTest, CommandLineValues) {
  EXPECT_EQ(ParseDesktopReadiness("ready"), DesktopReadiness::Ready);
  EXPECT_EQ(ParseDesktopReadiness("unavailable"), DesktopReadiness::Unavailable);
  EXPECT_EQ(ParseDesktopReadiness("never"), DesktopReadiness::Never);
  EXPECT_EQ(ParseDesktopReadiness("Ready"), std::nullopt);
  EXPECT_EQ(ParseDesktopReadiness(""), std::nullopt);
}

// One way the check can end. With answers false the future stays pending for good, and the last
// two fields are not looked at; with an error other than 0 the status is not looked at either.
struct ReadinessCase {
  DesktopReadiness readiness;
  bool answers;
  int error;
  DependencyStatus status;
};

class DependencyCheckTest : public ::testing::TestWithParam<ReadinessCase> {};

TEST_P(DependencyCheckTest, AnswersOnAWorkerOnceTheDelayHasPassed) {
  const ReadinessCase& c = GetParam();
  DesktopFirebaseApp app({c.readiness, 0.5, {}});
  Future<DependencyStatus> future = app.CheckAndFixDependenciesAsync();
  std::thread::id answeredOn;
  future.OnCompletion([&](const auto&) { answeredOn = std::this_thread::get_id(); });

  app.Tick(1.0);  // the delay counts from the first tick that sees the request
  // The first tick was at 1.0 and the delay is 0.5, so the answer is due at 1.5: at 1.4 it is
  // still pending.
  app.Tick(1.4);
  EXPECT_EQ(future.Status(), FutureStatus::Pending);
  app.Tick(1.5);
  if (!c.answers) {
    app.Tick(100);
    EXPECT_EQ(future.Status(), FutureStatus::Pending);
    return;
  }
  ASSERT_EQ(future.Status(), FutureStatus::Complete);
  // An id that was never assigned equals the default one, so this shows that the callback ran at
  // all before the next line asks where.
  EXPECT_NE(answeredOn, std::thread::id());
  EXPECT_NE(answeredOn, std::this_thread::get_id());
  EXPECT_EQ(future.Error(), c.error);
  if (c.error == 0) {
    ASSERT_NE(future.Result(), nullptr);
    EXPECT_EQ(*future.Result(), c.status);
  } else {
    EXPECT_EQ(future.Result(), nullptr);
  }
  EXPECT_EQ(app.PendingJobs(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Readiness, DependencyCheckTest,
    ::testing::Values(
        ReadinessCase{DesktopReadiness::Ready, true, 0, DependencyStatus::Available},
        ReadinessCase{DesktopReadiness::Unavailable, true, 0, DependencyStatus::UnavailableOther},
        ReadinessCase{DesktopReadiness::CheckFails, true, 1, DependencyStatus::Available},
        ReadinessCase{DesktopReadiness::Never, false, 0, DependencyStatus::Available}));

TEST(DesktopAnalyticsTest, EventsGoToTheFileAndAreTakenOnce) {
  TempDir dir;
  DesktopFirebaseApp app({DesktopReadiness::Ready, 0, dir.Path()});
  DesktopAnalytics& analytics = app.GetAnalytics();
  // A text, a 64-bit integer and a double: each must keep its type, so 93 is written as a number
  // without quotes.
  const std::vector<Parameter> params = {
      {"stage_id", "1_5"}, {"play_time_sec", std::int64_t{93}}, {"first_win_rate", 0.25}};
  analytics.LogEvent("Gameplay_Story_Win_1_5", params);
  analytics.LogScreenView("Home", "Main");
  analytics.SetUserProperty("player_level", "3");

  auto events = analytics.TakeEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "Gameplay_Story_Win_1_5");
  // Comparing the dumped text also pins the order of the parameters, which has to be the order
  // they were passed in.
  EXPECT_EQ(events[0].params.dump(),
            R"({"stage_id":"1_5","play_time_sec":93,"first_win_rate":0.25})");
  EXPECT_EQ(events[1].name, "screen_view");
  EXPECT_EQ(events[1].params.dump(), R"({"screen_name":"Home","screen_class":"Main"})");
  // Taking the events empties the list in memory, while the user properties and the file keep what
  // they have.
  EXPECT_TRUE(analytics.TakeEvents().empty());
  EXPECT_EQ(analytics.UserProperties().at("player_level"), "3");

  const auto lines = ReadLines(dir.Path() / DesktopAnalytics::kFileName);
  // Two events and one user property, in the order of the calls.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "Gameplay_Story_Win_1_5");
  EXPECT_EQ(lines[0]["params"]["play_time_sec"], 93);
  EXPECT_TRUE(lines[0]["time"].is_string());
  EXPECT_EQ(lines[2]["user_property"], "player_level");
  EXPECT_EQ(lines[2]["value"], "3");
}

TEST(DesktopCrashlyticsTest, KeysLogLinesAndExceptionsAreAppendedInOrder) {
  TempDir dir;
  {
    // The inner block ends the first run, so its two lines must be in the file before the second
    // app adds its own.
    DesktopFirebaseApp app({DesktopReadiness::Ready, 0, dir.Path()});
    app.GetCrashlytics().SetCustomKey("stage", "1_5");
    app.GetCrashlytics().Log("Fetching data...");
  }
  DesktopFirebaseApp again({DesktopReadiness::Ready, 0, dir.Path()});
  again.GetCrashlytics().RecordException("std::runtime_error", "bad \"picture\"\nline");

  const auto lines = ReadLines(dir.Path() / DesktopCrashlytics::kFileName);
  ASSERT_EQ(lines.size(), 3u);  // a second run appends
  EXPECT_EQ(lines[0]["key"], "stage");
  EXPECT_EQ(lines[0]["value"], "1_5");
  EXPECT_EQ(lines[1]["log"], "Fetching data...");
  EXPECT_EQ(lines[2]["exception"]["type"], "std::runtime_error");
  // The message holds quotes and a line break. Both must be escaped in the file, or ReadLines
  // would cut the record in two.
  EXPECT_EQ(lines[2]["exception"]["message"], "bad \"picture\"\nline");
  // Lines() holds what this run recorded, one line, while the file holds three.
  EXPECT_EQ(again.GetCrashlytics().Lines().size(), 1u);
}

TEST(DesktopCrashlyticsTest, AnUnwritableFolderKeepsLinesInMemory) {
  // No file can be opened under this folder, and logging must carry on without one.
  DesktopFirebaseApp app({DesktopReadiness::Ready, 0, "/nonexistent-dt-folder/sub"});
  app.GetCrashlytics().Log("still kept");
  EXPECT_EQ(app.GetCrashlytics().Lines().at(0)["log"], "still kept");
}

TEST(DesktopInstallationsTest, TheTokenIsStableAcrossRunsUnlessRefreshed) {
  TempDir dir;
  // Builds a new app for each call, so the only thing that can carry the token from one call to
  // the next is the file in the folder.
  auto tokenOf = [&](bool refresh) {
    DesktopFirebaseApp app({DesktopReadiness::Ready, 0, dir.Path()});
    Future<std::string> future = app.GetInstallations().GetToken(refresh);
    EXPECT_EQ(future.Status(), FutureStatus::Pending);
    // The token is not ready when GetToken() returns; a tick has to serve the request, even with
    // no delay set.
    app.Tick(0);
    EXPECT_EQ(future.Status(), FutureStatus::Complete);
    return future.Result() ? *future.Result() : std::string();
  };
  // Has to exist before the first token is made, because it sees only file steps taken while it is
  // installed.
  Testing::DurableSteps steps;
  const std::string first = tokenOf(false);
  EXPECT_EQ(first.size(), 32u);
  EXPECT_TRUE(steps.WroteDurably(dir.Path() / DesktopInstallations::kFileName));
  EXPECT_EQ(tokenOf(false), first);
  const std::string refreshed = tokenOf(true);
  EXPECT_NE(refreshed, first);
  // A refresh replaces the stored token too, so a later run reads the new one and not the first.
  EXPECT_EQ(tokenOf(false), refreshed);
}

}  // namespace
}  // namespace Platform::Firebase
