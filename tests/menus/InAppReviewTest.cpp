/*
 * Runs the in-app review flow against a desktop review manager whose outcome each test picks, and
 * checks what the flow logs, opens and reports. Start must come first in a test, as it makes both
 * the manager and the world; the world then ticks the manager in the input phase of each frame.
 * Time moves only through Seconds, so every wait is a fixed number of frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/system/UrlOpener.h"
#include "menus/InAppReview.h"
#include "menus/OpenUrlMyStore.h"
#include "platform/review/DesktopReviewManager.h"
#include "platform/review/DesktopReviewSheet.h"

using Platform::Review::DesktopReviewManager;
using Platform::Review::DesktopReviewOutcome;
using Platform::Review::DesktopReviewSheet;

namespace {

constexpr double kStep = 0.05;

class InAppReviewTest : public ::testing::Test {
 protected:
  void Start(DesktopReviewOutcome outcome) {
    review = std::make_unique<DesktopReviewManager>(outcome, 0.2);
    review->MakeDefault();
    world = std::make_unique<Engine::World>(std::make_unique<Engine::VirtualClock>(kStep));
    // The system reaches the manager through the fixture, so the manager must exist whenever the
    // world steps. Tests that call Start again reset the world first, because Start replaces the
    // manager before the world.
    world->AddSystem(Engine::FramePhase::Input, [this] { review->Tick(*world); });
  }
  void TearDown() override {
    world.reset();
    review.reset();
  }
  // The added 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
  // lose one: 0.5 s is 10 frames.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kStep + 0.5); ++i) world->Step();
  }
  DesktopReviewSheet* Sheet() { return world->FindObjectOfType<DesktopReviewSheet>(); }
  const std::vector<std::string>& Opened() { return Engine::UrlOpener::Of(*world).Opened(); }

  std::unique_ptr<DesktopReviewManager> review;
  std::unique_ptr<Engine::World> world;
  Engine::LogCapture log;
};

TEST_F(InAppReviewTest, LivesOnOnePersistentObjectWithTheStoreLink) {
  Start(DesktopReviewOutcome::Ok);
  InAppReview& first = InAppReview::Instance();
  EXPECT_EQ(&InAppReview::Instance(), &first);
  EXPECT_NE(first.GetGameObject().GetComponent<OpenUrlMyStore>(), nullptr);
  // This checks that the optional is empty, not that it holds false. The later checks compare with
  // a filled optional to tell "requesting" from "done".
  EXPECT_FALSE(first.IsRequestingReview()) << "nothing asked before its first frame";
  Seconds(0.1);
  EXPECT_EQ(first.IsRequestingReview(), std::optional<bool>(true));
  Seconds(0.5);
  EXPECT_EQ(first.IsRequestingReview(), std::optional<bool>(false));
  EXPECT_TRUE(first.HasReviewInfo());
  EXPECT_EQ(review->GetCounts().requests, 1);
}

// Each outcome of the store's flow, and whether the store page opens after it.
TEST_F(InAppReviewTest, AFailedFlowFallsBackToTheStorePage) {
  struct Case {
    DesktopReviewOutcome outcome;
    bool sheet;
    const char* error;     // logged, or null
    double beforeSeconds;  // after the tap, still no store page
  };
  const Case cases[] = {
      {DesktopReviewOutcome::Ok, true, nullptr, 8},
      {DesktopReviewOutcome::Fail, false, "In app review: ErrorLaunchingFlow", 0.1},
      // The failed preparation stays "requesting", so the flow waits out its 5 s budget.
      {DesktopReviewOutcome::Unavailable, false, "Wait for review flow timeout", 4.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Platform::Review::DesktopReviewOutcomeName(c.outcome)));
    world.reset();
    log.Take();
    Start(c.outcome);
    InAppReview& flow = InAppReview::Instance();
    Seconds(0.5);  // prepared, or failed to
    flow.ShowReviewOrStorePage();
    Seconds(0.1);
    EXPECT_EQ(Sheet() != nullptr, c.sheet);
    if (Sheet()) Sheet()->Dismiss();
    // Together with the 0.1 s above, the Unavailable case stands 4.9 s after the tap, just inside
    // its 5 s wait.
    Seconds(c.beforeSeconds);
    EXPECT_TRUE(Opened().empty());
    Seconds(2.5);  // the failure, then the store link's second of waiting for an app
    if (c.error) {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
      // No focus event is fed, so the store app link counts as not taken and the web page follows
      // it.
      EXPECT_EQ(Opened(), (std::vector<std::string>{OpenUrlMyStore::PLAY_STORE_APP_URL(),
                                                    OpenUrlMyStore::PLAY_STORE_URL()}));
    } else {
      EXPECT_TRUE(Opened().empty());
    }
    // The Unavailable case counts a launch too, although its preparation failed.
    EXPECT_EQ(review->GetCounts().launches, 1);
    EXPECT_FALSE(flow.HasReviewInfo()) << "a request is good for one launch";
  }
  // This reads what the last case left in the log, so Unavailable has to stay at the end of the
  // table.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "In app review: PlayStoreNotFound"));
}

TEST_F(InAppReviewTest, ACallbackLearnsWhetherTheFlowRan) {
  for (auto outcome : {DesktopReviewOutcome::Ok, DesktopReviewOutcome::Fail}) {
    world.reset();
    Start(outcome);
    std::optional<bool> result;
    InAppReview::Instance().ShowReview([&result](bool ok) { result = ok; });  // before preparing
    Seconds(0.5);
    // With Ok the flow waits for the player to close the sheet; with Fail there is no sheet to
    // close.
    if (Sheet()) Sheet()->Dismiss();
    Seconds(0.5);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, outcome == DesktopReviewOutcome::Ok);
    EXPECT_EQ(review->GetCounts().requests, 1) << "the flow's own request, not a second one";
  }
}

TEST_F(InAppReviewTest, TheFlowAndItsFallbackOutliveAScreenChange) {
  Start(DesktopReviewOutcome::Fail);
  world->RegisterScene("Next", [](Engine::Scene& scene) { scene.CreateObject("Screen"); });
  InAppReview::Instance().ShowReviewOrStorePage();
  world->LoadScene("Next");
  Seconds(3);
  // Two addresses, the app link and the web page, show that both the flow and the link's
  // one-second wait went on in the new scene.
  EXPECT_EQ(Opened().size(), 2u);
}

}  // namespace
