/*
 * Drives the static logging calls of FirebaseManager against the desktop client and compares what
 * reaches its analytics and crash stores and the captured log. A test picks the client's readiness
 * in Start() and steps through UntilAnswered() before logging, since calls made earlier are
 * dropped. Sent() takes the stored events out, so one read covers what was logged since the last.
 * Forms() feeds the same calls to a ready and to an unusable client.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GatewayFixture.h"

namespace {

using Engine::LogLevel;
using Platform::Firebase::DesktopReadiness;
using Testing::GatewayTest;

// One way of logging with what it should produce. The call is held as a function so that it runs
// inside the test loop, after the client has answered, and not while the table is built.
struct FormCase {
  const char* form;
  std::function<void()> call;
  const char* name;
  const char* params;  // the parameters as JSON
  bool logsNotReady;   // when the client is not usable
};

// The two numeric forms stay silent on an unusable client while the others log a line, hence the
// false flags. A game event goes out under one fixed name, with its first argument as the
// parameter key.
std::vector<FormCase> Forms() {
  return {
      {"no parameters", [] { FirebaseManager::LogEvent("Home_Show"); }, "Home_Show", "{}", true},
      {"text", [] { FirebaseManager::LogEvent("StageSelect_Stage_Click", "stage_id", "1_5"); },
       "StageSelect_Stage_Click", R"({"stage_id":"1_5"})", true},
      {"integer", [] { FirebaseManager::LogEvent("Win_Show", "star_number", 3); }, "Win_Show",
       R"({"star_number":3})", false},
      {"floating", [] { FirebaseManager::LogEvent("Gameplay_End", "first_win_rate", 0.5); },
       "Gameplay_End", R"({"first_win_rate":0.5})", false},
      {"array",
       [] {
         // The explicit std::int64_t keeps 61 a whole number next to the decimal 120.5. The
         // expected text has stage_id before play_time_sec, so parameters must keep the order they
         // were passed in.
         FirebaseManager::LogEvent(
             "Gameplay_Story_Win_1_5",
             {{"stage_id", "1_5"}, {"play_time_sec", std::int64_t{61}}, {"total_time_sec", 120.5}});
       },
       "Gameplay_Story_Win_1_5", R"({"stage_id":"1_5","play_time_sec":61,"total_time_sec":120.5})",
       true},
      {"screen view", [] { FirebaseManager::LogScreenView("Home", "Main"); }, "screen_view",
       R"({"screen_name":"Home","screen_class":"Main"})", true},
      {"game event", [] { FirebaseManager::LogGameEvent("time_period_hour", "14"); },
       "game_event_release", R"({"time_period_hour":"14"})", true},
  };
}

TEST_F(GatewayTest, EveryLoggingFormReachesTheServiceWhenReady) {
  Start(DesktopReadiness::Ready);
  UntilAnswered();
  for (const FormCase& c : Forms()) {
    SCOPED_TRACE(c.form);
    c.call();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, c.name);
    EXPECT_EQ(sent[0].params.dump(), c.params);
  }
  FirebaseManager::SetUserProperties("favourite_story", "2");
  EXPECT_EQ(client->GetAnalytics().UserProperties().at("favourite_story"), "2");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GatewayTest, WithTheServicesUnusableOnlySomeFormsSayNotReady) {
  Start(DesktopReadiness::Unavailable);
  UntilAnswered();
  for (const FormCase& c : Forms()) {
    SCOPED_TRACE(c.form);
    // The failed dependency check has already logged an error, and earlier forms their own lines;
    // the comparison below is with the whole log.
    log.Clear();
    c.call();
    EXPECT_TRUE(Sent().empty());
    const std::vector<Engine::LogLine> expected =
        c.logsNotReady ? std::vector<Engine::LogLine>{{LogLevel::Info, "Firebase not ready"}}
                       : std::vector<Engine::LogLine>{};
    EXPECT_EQ(log.Lines(), expected);
  }
  log.Clear();
  FirebaseManager::SetUserProperties("favourite_story", "2");
  FirebaseManager::SetCustomKey("stage", "1_5");
  FirebaseManager::LogCrashlytics("line");
  FirebaseManager::LogException(std::runtime_error("x"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(client->GetAnalytics().UserProperties().empty());
  EXPECT_TRUE(client->GetCrashlytics().Lines().empty());
}

// Keys, log lines and exceptions share one list in call order, and an exception is stored under
// its full type name with its message.
TEST_F(GatewayTest, CrashReportLinesKeysAndExceptionsWhenReady) {
  Start(DesktopReadiness::Ready);
  UntilAnswered();
  FirebaseManager::SetCustomKey("stage_id", "1_5");
  FirebaseManager::LogCrashlytics("Firebase Error code: 3");
  FirebaseManager::LogException(std::out_of_range("stage 99 is not in the catalogue"));
  const auto lines = client->GetCrashlytics().Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].dump(), R"({"key":"stage_id","value":"1_5"})");
  EXPECT_EQ(lines[1].dump(), R"({"log":"Firebase Error code: 3"})");
  EXPECT_EQ(
      lines[2].dump(),
      R"({"exception":{"type":"std::out_of_range","message":"stage 99 is not in the catalogue"}})");
}

struct NameCase {
  const char* eventName;
  const char* paramName;
  bool tooLong;
  bool invalid;
};

TEST_F(GatewayTest, NameRulesAreCheckedInDevelopmentBuildsAndTheEventIsSentAnyway) {
  // 40 is the last length allowed and 41 the first reported. Both strings must outlive the cases,
  // which keep bare pointers into them.
  const std::string forty(40, 'a');
  const std::string fortyOne(41, 'a');
  // A passing name starts with a letter and goes on with letters, digits or underscores; a lone
  // "H" fails, while "A1" passes. An empty parameter name is accepted, an empty event name is not.
  const std::vector<NameCase> cases = {
      {"Game_Btn_Hint_Click", "", false, false},
      {"Gameplay_Show", "stage_id", false, false},
      {forty.c_str(), "", false, false},
      {"A1", "p_2", false, false},
      {fortyOne.c_str(), "", true, false},
      {"Home", fortyOne.c_str(), true, false},
      {"1_Home", "", false, true},
      {"Home-Show", "", false, true},
      {"H", "", false, true},
      {"", "", false, true},
      {"_Home", "", false, true},
      {"Home Show", "", false, true},
      {"Home", "stage-id", false, true},
      {"Home", "9stage", false, true},
      {"1", fortyOne.c_str(), true, true},
  };
  Start(DesktopReadiness::Ready);
  UntilAnswered();
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string(c.eventName) + " / " + c.paramName);
    log.Clear();
    // The integer value picks a form that checks the parameter name too; a text value would leave
    // it unchecked.
    FirebaseManager::LogEvent(c.eventName, c.paramName, 1);
    std::vector<Engine::LogLine> expected;
    const std::string names = std::string(c.eventName) + ", " + c.paramName;
    // Length is reported before characters, so "1" with the 41-letter parameter expects two lines
    // in this order.
    if (c.tooLong)
      expected.push_back(
          {LogLevel::Error, "Event name or parameter is longer than 40 characters: " + names});
    if (c.invalid)
      expected.push_back(
          {LogLevel::Error, "Event name or parameter contains invalid characters: " + names});
    EXPECT_EQ(log.Lines(), expected);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, c.eventName);
  }
}

TEST_F(GatewayTest, TextAndArrayFormsCheckOnlyTheEventName) {
  Start(DesktopReadiness::Ready);
  UntilAnswered();
  FirebaseManager::LogEvent("Home", "bad-param", "x");
  FirebaseManager::LogEvent("Home", {{"bad-param", "x"}});
  EXPECT_TRUE(log.Lines().empty());
  FirebaseManager::LogEvent("Home", "bad-param", 2.5);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Event name or parameter contains invalid characters: Home, bad-param"));
  EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(GatewayTest, ReleaseBuildsSkipTheNameCheck) {
  // Overrides the development flag from SetUp(); TearDown() puts the built value back for later
  // tests.
  Platform::AppInfo::SetDevelopmentBuild(false);
  Start(DesktopReadiness::Ready);
  UntilAnswered();
  FirebaseManager::LogEvent(std::string(41, 'x'));
  FirebaseManager::LogEvent("1-bad", "also-bad", 3);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Sent().size(), 2u);
}

}  // namespace
