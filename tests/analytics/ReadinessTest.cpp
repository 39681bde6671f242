/*
 * Follows the client's dependency check from Start() to the callbacks and static state of
 * FirebaseManager. The answer is unknown, true or false: callbacks wait while it is unknown, run
 * once when it arrives and run at once when asked for later, while events logged too early are
 * lost. Virtual time makes the arrival frame exact, so tests count frames instead of waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GatewayFixture.h"

namespace {

using Engine::LogLevel;
using Platform::Firebase::DesktopReadiness;
using Testing::GatewayTest;

struct Answer {
  bool ready;
  bool onMain;
  std::int64_t frame;
};

class ReadinessTest : public GatewayTest {
 protected:
  // Appends one Answer per call through a reference, so the vector must outlive any call still
  // waiting. The sender is expected to be null.
  FirebaseManager::ReadyCallback Recorder(std::vector<Answer>& answers) {
    return [this, &answers](Engine::Object* sender, bool ready) {
      EXPECT_EQ(sender, nullptr);
      answers.push_back(
          {ready, std::this_thread::get_id() == mainThread, world->GetTime().FrameCount()});
    };
  }
};

TEST_F(ReadinessTest, AWaitingCallbackRunsOnceOnTheMainThreadWhenTheAnswerArrives) {
  Start(DesktopReadiness::Ready);
  std::vector<Answer> answers;
  FirebaseManager::CheckWaitForReady(Recorder(answers));
  // Frame 5 is 0.4 s after the first, one step short of the delay.
  Steps(5);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(FirebaseManager::FirebaseReady());
  EXPECT_EQ(FirebaseManager::Readiness(), std::nullopt);
  Steps(1);  // frame 6 is 0.5 s after the first
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ready);
  EXPECT_TRUE(answers[0].onMain);
  EXPECT_EQ(answers[0].frame, 6);
  EXPECT_TRUE(FirebaseManager::FirebaseReady());
  EXPECT_EQ(FirebaseManager::app.load(), client.get());
  Steps(20);
  EXPECT_EQ(answers.size(), 1u);

  // Asked after the answer: called back at once.
  std::vector<Answer> late;
  FirebaseManager::CheckWaitForReady(Recorder(late));
  ASSERT_EQ(late.size(), 1u);
  EXPECT_TRUE(late[0].ready);
}

TEST_F(ReadinessTest, UnavailableDependenciesAnswerFalseWithTheStatusLogged) {
  Start(DesktopReadiness::Unavailable);
  std::vector<Answer> answers;
  FirebaseManager::CheckWaitForReady(Recorder(answers));
  UntilAnswered();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].ready);
  // Readiness() is an optional, so a known false passes here and an unanswered check would not.
  EXPECT_EQ(FirebaseManager::Readiness(), false);
  EXPECT_EQ(FirebaseManager::app.load(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Could not resolve all Firebase dependencies: UnavailableOther"));
}

TEST_F(ReadinessTest, NoAnswerOrAFailingCheckLeavesReadinessUnknownAndCallbacksWaiting) {
  for (DesktopReadiness readiness : {DesktopReadiness::Never, DesktopReadiness::CheckFails}) {
    SCOPED_TRACE(static_cast<int>(readiness));
    // The manager is reached through static members, so the second pass resets it before a new
    // world starts.
    FirebaseManager::ResetForNewRun();
    Start(readiness);
    std::vector<Answer> answers;
    FirebaseManager::CheckWaitForReady(Recorder(answers));
    // 3 s of virtual time, six times the delay.
    Steps(30);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(FirebaseManager::Readiness(), std::nullopt);
    log.Clear();
    FirebaseManager::LogEvent("Home_Show");
    FirebaseManager::LogEvent("Home_Show");
    // The error about the unset answer appears once, ahead of the first event's own line; the
    // second event adds just the info line.
    EXPECT_EQ(log.Lines(), (std::vector<Engine::LogLine>{
                               {LogLevel::Error, std::string(FirebaseManager::kReadyNotSet)},
                               {LogLevel::Info, "Firebase not ready"},
                               {LogLevel::Info, "Firebase not ready"}}));
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(ReadinessTest, EventsBeforeTheAnswerAreDroppedNotQueued) {
  Start(DesktopReadiness::Ready);
  FirebaseManager::LogEvent("Loading_Show");
  FirebaseManager::LogEvent("Loading_Progress", "percent", 50);
  FirebaseManager::SetCustomKey("stage", "1_1");
  UntilAnswered();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(client->GetCrashlytics().Lines().empty());
  FirebaseManager::LogEvent("Home_Show");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "Home_Show");
}

TEST_F(ReadinessTest, ASecondGatewayDestroysItselfAndStartsNoSecondCheck) {
  Start(DesktopReadiness::Ready);
  FirebaseManager& second = AddGateway("Another");
  Engine::Ref<FirebaseManager> secondRef(second);
  // Read before any frame has run: one job shows that adding the second gateway queued nothing.
  EXPECT_EQ(client->PendingJobs(), 1u);
  // After this frame the reference named second points to a destroyed object, so the test looks
  // through secondRef.
  Steps(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(FirebaseManager::instance.Get(), gateway);
  std::vector<Answer> answers;
  FirebaseManager::CheckWaitForReady(Recorder(answers));
  UntilAnswered();
  EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
