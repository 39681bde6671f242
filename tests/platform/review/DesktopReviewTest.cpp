/*
 * Runs the review manager in a world whose virtual clock is moved on by stepping. Start builds the
 * manager for one chosen outcome and adds an input system that ticks it on each step. A request
 * gives a future, its result is passed to a launch, and a successful launch stays pending until
 * its sheet is dismissed or submitted. The tests follow this through the futures, the sheet found
 * in the world, and the manager's counts and log. Steps have to run between a call and its answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "platform/review/DesktopReviewManager.h"
#include "platform/review/DesktopReviewSheet.h"

using namespace Platform;
using namespace Platform::Review;

namespace {

class DesktopReviewTest : public ::testing::Test {
 protected:
  // May be called again within one test, as the loop over the outcomes does. The old world goes
  // before the manager that its input system calls is replaced.
  void Start(DesktopReviewOutcome outcome) {
    world.reset();  // one world at a time
    review = std::make_unique<DesktopReviewManager>(outcome, 0.2);
    world = std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(0.1));
    world->AddSystem(Engine::FramePhase::Input, [this] { review->Tick(*world); });
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world->Step();
  }
  DesktopReviewSheet* Sheet() { return world->FindObjectOfType<DesktopReviewSheet>(); }
  // Steps until the future is done, but at most 20 times, so an answer that never comes fails the
  // test instead of hanging it. A failed ASSERT leaves just this helper; the calling test runs on.
  template <typename T>
  void UntilDone(const Future<T>& future) {
    for (int i = 0; i < 20 && future.Status() == FutureStatus::Pending; ++i) Steps(1);
    ASSERT_EQ(future.Status(), FutureStatus::Complete);
  }

  // Declared before the world, so it is destroyed after it: the world's input system calls this
  // manager through the fixture.
  std::unique_ptr<DesktopReviewManager> review;
  std::unique_ptr<Engine::World> world;
  Engine::LogCapture log;
};

TEST(ReviewOutcomeTest, CommandLineNamesRoundTrip) {
  for (const char* name : {"ok", "fail", "unavailable"}) {
    const auto outcome = ParseDesktopReviewOutcome(name);
    ASSERT_TRUE(outcome) << name;
    EXPECT_EQ(DesktopReviewOutcomeName(*outcome), name);
  }
  // Names are matched with their case, so "OK" is refused although "ok" is known.
  EXPECT_FALSE(ParseDesktopReviewOutcome("OK"));
  EXPECT_FALSE(ParseDesktopReviewOutcome(""));
  EXPECT_EQ(ReviewErrorName(3), "ErrorLaunchingFlow");
  // A number that is no known code still gets a name, so callers can print whatever they receive.
  EXPECT_EQ(ReviewErrorName(99), "ErrorUnknown");
}

// What each outcome makes of a request and of a launch with the request it gave.
TEST_F(DesktopReviewTest, EachOutcomeAnswersRequestAndLaunchAsTheStoreWould) {
  struct Case {
    DesktopReviewOutcome outcome;
    // Fail has 0 here because its request succeeds and the refusal comes at the launch;
    // Unavailable already fails at the request.
    int requestError;
    bool sheet;
  };
  const Case cases[] = {
      {DesktopReviewOutcome::Ok, 0, true},
      {DesktopReviewOutcome::Fail, 0, false},
      {DesktopReviewOutcome::Unavailable, static_cast<int>(ReviewErrorCode::PlayStoreNotFound),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(DesktopReviewOutcomeName(c.outcome)));
    Start(c.outcome);
    const auto request = review->RequestReviewFlow();
    EXPECT_EQ(request.Status(), FutureStatus::Pending) << "answers come later, as on a device";
    std::thread::id answeredOn;
    request.OnCompletion([&answeredOn](const auto&) { answeredOn = std::this_thread::get_id(); });
    UntilDone(request);
    EXPECT_EQ(request.Error(), c.requestError);
    EXPECT_NE(answeredOn, std::this_thread::get_id()) << "completed on a worker thread";

    // The launch takes whatever the request gave, even after a failed one, so Unavailable ends in
    // ErrorLaunchingFlow just as Fail does.
    const auto launch = review->LaunchReviewFlow(request.Result());
    Steps(3);
    EXPECT_EQ(Sheet() != nullptr, c.sheet);
    EXPECT_EQ(review->SheetShown(), c.sheet);
    if (c.sheet) {
      EXPECT_EQ(launch.Status(), FutureStatus::Pending) << "the flow runs until the sheet closes";
      Sheet()->Dismiss();
      Steps(1);
    }
    UntilDone(launch);
    EXPECT_EQ(launch.Error(), c.sheet ? 0 : static_cast<int>(ReviewErrorCode::ErrorLaunchingFlow));
    EXPECT_EQ(Sheet(), nullptr);
  }
}

TEST_F(DesktopReviewTest, SubmittingNeedsAStarAndEndsTheFlowLikeDismissing) {
  Start(DesktopReviewOutcome::Ok);
  const auto request = review->RequestReviewFlow();
  UntilDone(request);
  const auto launch = review->LaunchReviewFlow(request.Result());
  Steps(1);
  DesktopReviewSheet* sheet = Sheet();
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->stars.size(), 5u);
  EXPECT_FALSE(sheet->submitButton->interactable);
  sheet->Submit();  // no star chosen: nothing happens
  Steps(1);
  EXPECT_EQ(launch.Status(), FutureStatus::Pending);

  sheet->ChooseStars(4);
  // Choosing a star is what unlocks the button; the same Submit call that was ignored above now
  // ends the flow.
  EXPECT_EQ(sheet->ChosenStars(), 4);
  EXPECT_TRUE(sheet->submitButton->interactable);
  sheet->Submit();
  Steps(1);
  UntilDone(launch);
  EXPECT_EQ(launch.Error(), 0);
  EXPECT_EQ(review->GetCounts().submitted, 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Review sheet submitted with 4 star(s)"));
}

TEST_F(DesktopReviewTest, ALaunchWithoutAPreparedRequestFailsAndASecondSheetIsRefused) {
  Start(DesktopReviewOutcome::Ok);
  const auto bare = review->LaunchReviewFlow(nullptr);
  UntilDone(bare);
  EXPECT_EQ(bare.Error(), static_cast<int>(ReviewErrorCode::ErrorLaunchingFlow));

  const PlayReviewInfo info{1};
  const auto first = review->LaunchReviewFlow(&info);
  // No step runs between the two launches, yet it is the second that fails: the first keeps its
  // flow and its sheet.
  const auto second = review->LaunchReviewFlow(&info);
  UntilDone(second);
  EXPECT_NE(second.Error(), 0);
  EXPECT_EQ(first.Status(), FutureStatus::Pending);
  ASSERT_NE(Sheet(), nullptr);
  Sheet()->Dismiss();
  UntilDone(first);
  EXPECT_EQ(first.Error(), 0);
}

TEST_F(DesktopReviewTest, TheBackKeyDismissesTheSheetAndReachesNothingElse) {
  Start(DesktopReviewOutcome::Ok);
  const PlayReviewInfo info{1};
  const auto launch = review->LaunchReviewFlow(&info);
  Steps(1);
  ASSERT_NE(Sheet(), nullptr);
  bool gameSawBack = false;
  world->CreateObject("Screen");
  // Plays the part of the game, reading input in a later phase than the one that ticks the review
  // manager. The flag is kept over frames, so a press seen in either of the two steps counts.
  world->AddSystem(Engine::FramePhase::TouchEvents, [&] {
    gameSawBack = gameSawBack || Engine::Input::Of(*world).BackPressed();
  });
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  // With polling off, the fed key press is the input under test, and events from the real window
  // do not mix in.
  Engine::Input::Of(*world).SetPolling(false);
  Engine::Input::Of(*world).FeedEvent(e);
  Steps(2);
  EXPECT_EQ(Sheet(), nullptr);
  EXPECT_FALSE(gameSawBack);
  UntilDone(launch);
  EXPECT_EQ(launch.Error(), 0);
  // The back key ends the flow without an error and is counted as a dismissal, not as a
  // submission.
  EXPECT_EQ(review->GetCounts().dismissed, 1);
}

TEST_F(DesktopReviewTest, TheSheetSurvivesAScreenChange) {
  Start(DesktopReviewOutcome::Ok);
  world->RegisterScene("Other", [](Engine::Scene& scene) { scene.CreateObject("Thing"); });
  const PlayReviewInfo info{1};
  const auto launch = review->LaunchReviewFlow(&info);
  Steps(1);
  ASSERT_NE(Sheet(), nullptr);
  // Loading a scene replaces the screen, so the sheet must not belong to the scene that goes away.
  world->LoadScene("Other");
  Steps(2);
  EXPECT_NE(Sheet(), nullptr);
}

}  // namespace
