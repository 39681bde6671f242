// The rating pop-up on a live screen stack, with the desktop review client and analytics: what
// each rating logs, saves, launches and leads to.
#include <gtest/gtest.h>

#include <memory>

#include "PopupFixture.h"
#include "analytics/FirebaseManager.h"
#include "engine/system/UrlOpener.h"
#include "engine/ui/Slider.h"
#include "menus/InAppReview.h"
#include "menus/OpenUrlMyStore.h"
#include "menus/PopupController.h"
#include "menus/RatePopupController.h"
#include "menus/RatePopupScene.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/firebase/DesktopFirebaseApp.h"
#include "platform/review/DesktopReviewManager.h"
#include "platform/review/DesktopReviewSheet.h"

namespace {

using Ovix::View::Manager;
using Platform::Review::DesktopReviewOutcome;
using Names = std::vector<std::string>;

class RatingTest : public Testing::PopupTest {
 protected:
  void SetUp() override { Wire(DesktopReviewOutcome::Ok); }
  void TearDown() override { Unwire(); }

  // Builds the services in the order they depend on each other: the dispatcher and both default
  // clients are in place before the FirebaseManager component is created and could look for them.
  // The outcome is fixed here for the life of the review manager, so a test that wants another one
  // has to wire again.
  void Wire(DesktopReviewOutcome outcome) {
    FirebaseManager::ResetForNewRun();
    dispatcher.MakeCurrent();
    firebase = std::make_unique<Platform::Firebase::DesktopFirebaseApp>(
        Platform::Firebase::DesktopFirebaseOptions{
            Platform::Firebase::DesktopReadiness::Ready, 0.1, {}});
    firebase->MakeDefault();
    review = std::make_unique<Platform::Review::DesktopReviewManager>(outcome, 0.1);
    review->MakeDefault();
    // Neither client moves by itself; this system advances them once a frame. Pumping comes last
    // so that work the two ticks hand to the dispatcher can run in the same frame.
    system = world->AddSystem(Engine::FramePhase::Input, [this] {
      firebase->Tick(world->GetTime().RealTime());
      review->Tick(*world);
      dispatcher.Pump();
    });
    world->PersistentScene().CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    world->RegisterScene(RATEPOPUP_SCENE_NAME, BuildRatePopupScene);
    // Enough frames for the 0.1 s readiness delay to pass. The events logged up to then are thrown
    // away on the next line, so a test sees just what its own actions log.
    Steps(20);
    firebase->GetAnalytics().TakeEvents();
  }
  // Takes things down in the reverse direction. The system's lambda reads firebase and review, so
  // it is removed and the world destroyed while both still exist, and the defaults are cleared
  // before the objects they point to are freed.
  void Unwire() {
    world->RemoveSystem(system);
    world.reset();
    FirebaseManager::ResetForNewRun();
    Platform::Firebase::FirebaseApp::ClearDefault();
    Platform::MainThreadDispatcher::ClearCurrent();
    review.reset();
    firebase.reset();
  }

  // Raises the rating pop-up as the game screen does; `continued` counts the win screens.
  void RaiseRating() {
    Raise(RATEPOPUP_SCENE_NAME,
          PopupData(PopupType::OK, RatePopupController::kThankYouText, [this] { ++continued; }));
  }
  // Taking the events also empties the log, so each call returns what was logged since the one
  // before. Tests rely on this to look at one step at a time.
  Names EventNames() {
    Names names;
    for (const auto& event : firebase->GetAnalytics().TakeEvents()) names.push_back(event.name);
    return names;
  }
  // Gives an empty string when the top screen is not a plain pop-up, so a wrong stack shows up as
  // a text mismatch instead of a crash.
  std::string TopText() {
    auto* popup = dynamic_cast<PopupController*>(Manager::TopController());
    return popup ? popup->m_Text->GetText() : std::string();
  }
  Platform::Review::DesktopReviewSheet* Sheet() {
    return world->FindObjectOfType<Platform::Review::DesktopReviewSheet>();
  }

  Platform::MainThreadDispatcher dispatcher;
  std::unique_ptr<Platform::Firebase::DesktopFirebaseApp> firebase;
  std::unique_ptr<Platform::Review::DesktopReviewManager> review;
  Engine::HandlerId system = 0;
  int continued = 0;
};

// Walks all five ratings through one world, so whatever outlives a round must be reset or measured
// as a difference at the top of the loop.
TEST_F(RatingTest, EachRatingLogsSavesOnceAndLeadsThroughTheThankYouBox) {
  for (int stars = 1; stars <= 5; ++stars) {
    SCOPED_TRACE(stars);
    store->SetInt(RatePopupController::PREF_HAS_REVIEWED, 0);
    continued = 0;
    // The review manager lives through all five rounds and its launch count keeps growing, so each
    // round compares with the count it started from.
    const int launchesBefore = review->GetCounts().launches;
    RaiseRating();
    EXPECT_EQ(EventNames(), Names{"Popup_Rate_Show"});
    Tap("Star" + std::to_string(stars));
    Tap("RateButton");
    EXPECT_EQ(EventNames(), Names{"Rate_Rated_" + std::to_string(stars)});
    EXPECT_EQ(store->GetInt(RatePopupController::PREF_HAS_REVIEWED, 0), 1);
    if (stars == 1) {
      // A second store opened on the same file sees just what is on disk. Reading 0 here while the
      // live store already holds 1 shows that the flag was set without a save.
      EXPECT_EQ(
          Engine::SettingsStore(SettingsFile()).GetInt(RatePopupController::PREF_HAS_REVIEWED, 0),
          0)
          << "kept in the store, not forced to disk";
    }
    Steps(80);
    EXPECT_EQ(Stack(), (Names{"Popup", "Base"}))
        << "the thank-you box, without waiting for the flow";
    EXPECT_EQ(TopText(), "Thank you for your feedback!");
    // The threshold itself counts: a rating equal to kReviewFromStars launches the review flow
    // once and puts up the sheet, while a lower one leaves the launch count unchanged and no sheet
    // exists.
    const bool reviewed = stars >= RatePopupController::kReviewFromStars;
    EXPECT_EQ(review->GetCounts().launches - launchesBefore, reviewed ? 1 : 0);
    EXPECT_EQ(Sheet() != nullptr, reviewed);
    // Dismissing the sheet must not continue the game; the count stays 0 until the thank-you box's
    // own button is tapped.
    if (Sheet()) Sheet()->Dismiss();
    Steps(1);
    EXPECT_EQ(continued, 0);
    Tap("OkButton");
    Steps(40);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Stack(), Names{"Base"});
  }
  EXPECT_TRUE(Engine::UrlOpener::Of(*world).Opened().empty()) << "a working flow opens no page";
}

TEST_F(RatingTest, WithoutAStarTheReminderShowsAndTheRatingStays) {
  RaiseRating();
  // Called for its side effect: it drops the show event, so the later check for an empty log
  // covers the tap on the rate button alone.
  EventNames();
  Tap("RateButton");
  Steps(40);
  EXPECT_EQ(Stack(), (Names{"Popup", "RatePopup", "Base"}));
  EXPECT_EQ(TopText(), "Please tap on a star to rate this game.");
  EXPECT_TRUE(EventNames().empty());
  EXPECT_EQ(store->GetInt(RatePopupController::PREF_HAS_REVIEWED, 0), 0);
  Tap("OkButton");
  Steps(40);
  // Closing the reminder uncovers the same rating pop-up, and the callback has not run, so the
  // player can still choose a star.
  EXPECT_EQ(Stack(), (Names{"RatePopup", "Base"}));
  EXPECT_EQ(continued, 0);
}

TEST_F(RatingTest, ClosingWithoutRatingContinuesAtOnceAndAsksAgainNextTime) {
  RaiseRating();
  PressBack();
  Steps(40);
  EXPECT_EQ(Stack(), Names{"Base"});
  EXPECT_EQ(continued, 1) << "straight to the win screen, no thank-you box";
  EXPECT_EQ(store->GetInt(RatePopupController::PREF_HAS_REVIEWED, 0), 0);
  // The flag is still 0 after the back key, so the pop-up is raised again, this time to be closed
  // by its button. The counter is not reset in between, hence the 2 below.
  RaiseRating();
  Tap("CloseButton");
  Steps(40);
  EXPECT_EQ(continued, 2);
}

TEST_F(RatingTest, TheStarsLightUpToTheChosenOne) {
  RaiseRating();
  auto* rating = dynamic_cast<RatePopupController*>(Manager::TopController());
  ASSERT_NE(rating, nullptr);
  // Counts the elements named "Lit" that the world currently collects; each comparison adds 0 or
  // 1.
  const auto lit = [&] {
    int n = 0;
    for (const auto& element : Engine::CollectUiElements(*world)) n += element.name == "Lit";
    return n;
  };
  EXPECT_EQ(lit(), 0);
  // The order goes up and then down on purpose: from 5 to 1, four stars have to go dark again,
  // which a rising sequence would not check.
  for (int stars : {3, 5, 1}) {
    Tap("Star" + std::to_string(stars));
    EXPECT_EQ(lit(), stars);
    EXPECT_EQ(rating->rateSlider->Value(), stars);
  }
}

TEST_F(RatingTest, AFailingFlowOpensTheStorePageAfterThePopUpHasGone) {
  // SetUp has already wired a succeeding flow. Unwire leaves the world pointer null, so Restart
  // and Open have to run before Wire adds its system and scene to the world again with the failing
  // outcome.
  Unwire();
  MenusTest::Restart();
  Open();
  Wire(DesktopReviewOutcome::Fail);
  RaiseRating();
  Tap("Star5");
  Tap("RateButton");
  Steps(40);  // the rating pop-up is gone, the flow and its fallback live on
  EXPECT_EQ(Stack(), (Names{"Popup", "Base"}));
  Steps(120);
  // Both addresses are expected, in this order: the app address first, then the web one.
  EXPECT_EQ(Engine::UrlOpener::Of(*world).Opened(),
            (Names{OpenUrlMyStore::PLAY_STORE_APP_URL(), OpenUrlMyStore::PLAY_STORE_URL()}));
}

}  // namespace
