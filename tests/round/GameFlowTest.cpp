// The game screen's own flow: paying for hints, the win and lose pop-ups it adds, revive, the
// clock under covering pop-ups, the policy pop-up and the result pop-ups' rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GameFlowFixture.h"
#include "engine/audio/Audio.h"
#include "menus/AudioManager.h"
#include "menus/PopupController.h"
#include "menus/RatePopupController.h"
#include "menus/VibrateSettingToggle.h"
#include "menus/home/HomeController.h"
#include "round/DragGuide.h"
#include "screenstack/DeviceMetrics.h"
#include "screenstack/SceneDefaultAnimation.h"

using QuarvFindDifference::Gameplay::GameState;
using QuarvFindDifference::Gameplay::LoseController;
using QuarvFindDifference::Gameplay::WinController;

namespace Testing {
namespace {

// The hand is judged by the item the ruler is hinting at, so no drawing has to be inspected: null
// means no hint is showing.
bool HandShown(FindDifferenceGameRuler& ruler) {
  return ruler.CurrentHintingItem() != nullptr;
}

// Compares a hint that has something to point at with one that has not. The count drops from 3 to
// 2 in the first case and stays at 2 in the second, while the stage's use counter and the two
// events are the same in both.
TEST_F(GameFlowTest, AHintIsPaidFromTheCountOnlyWhenItShows) {
  struct Case {
    const char* name;
    int hints;
    bool allFoundFirst;  // every difference tapped, the last star still flying
    bool hand;
    int hintsAfter;
  };
  for (const Case c : {Case{"three hints", 3, false, true, 2},
                       Case{"nothing left to point at", 2, true, false, 2}}) {
    SCOPED_TRACE(c.name);
    Fresh();
    PlayFlow(3, 100);
    // Set after PlayFlow, directly in the user data that the button reads, and after Fresh has
    // started the case anew.
    User::Data().hintAcquired = c.hints;
    if (c.allFoundFirst) FindAll(3);
    // With all three tapped the round is still open, because the win comes only when the last star
    // lands. The button is therefore live in both cases.
    ASSERT_EQ(ruler->GetGameState(), GameState::Playing);
    // Throws away the events logged so far, such as those of the finds, so that exactly two remain
    // to be checked after the click.
    Sent();
    controller->OnHintBtn();
    t->Frames(2);
    EXPECT_EQ(HandShown(*ruler), c.hand);
    EXPECT_EQ(User::Data().hintAcquired, c.hintsAfter);
    EXPECT_EQ(User::GetStageSave(*stage).totalHintUsed, 1);
    const auto events = Sent();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Game_ShowHint");
    // The 5 is the stage order PlayFlow gives by default; a different default there changes this
    // id.
    EXPECT_EQ(events[0].params["stage_id"], "1_5");
    EXPECT_EQ(events[1].name, "Game_Btn_Hint_Click");
    // The prompt is switched off for the rest of the round once a hint has been used.
    t->Frames(2);
    EXPECT_FALSE(controller->getHintPrompt->GetGameObject().ActiveSelf());
  }
}

// Splits the ad path in two: the click only asks for an ad, and the hint waits for
// OnRewardGetHint. The test calls that itself, so the result does not depend on an ad being shown.
TEST_F(GameFlowTest, WithNoHintsLeftARewardedAdPaysAndTheCountStaysAtNothing) {
  PlayFlow(3, 100);
  User::Data().hintAcquired = 0;
  controller->OnHintBtn();
  t->Frames(2);
  // Whatever the ad did, the click is told as a request for an ad.
  EXPECT_EQ(SentNames(),
            (std::vector<std::string>{"Game_Btn_WatchAdsGetHint_Click", "Game_Btn_Hint_Click"}));
  EXPECT_FALSE(HandShown(*ruler));

  controller->OnRewardGetHint(false);  // closed before the reward
  EXPECT_FALSE(HandShown(*ruler));
  // A closed ad must leave no trace: neither the hand nor the use counter moves. The same call
  // with true then shows the hand at once, with no frame in between.
  EXPECT_EQ(User::GetStageSave(*stage).totalHintUsed, 0);
  controller->OnRewardGetHint(true);
  EXPECT_TRUE(HandShown(*ruler));
  EXPECT_EQ(User::Data().hintAcquired, 0) << "an ad's hint never touches the count";
  EXPECT_EQ(User::GetStageSave(*stage).totalHintUsed, 1);
}

TEST_F(GameFlowTest, TheHintButtonDoesNothingOnceTheRoundIsOver) {
  PlayFlow(3, 100);
  User::Data().hintAcquired = 3;
  ruler->DebugWin();
  // Takes away what the win itself logged, so the empty list at the end speaks for the click
  // alone.
  Sent();
  controller->OnHintBtn();
  t->Frames(2);
  EXPECT_EQ(User::Data().hintAcquired, 3);
  EXPECT_EQ(User::GetStageSave(*stage).totalHintUsed, 0);
  EXPECT_TRUE(SentNames().empty());
}

// Follows the second between the win and its pop-up. The win is seen 0.1 seconds after the landing
// at the latest, the 0.8 after that is still too early, and the further 0.3 brings the time past
// one second, when the single long buzz must have come.
TEST_F(GameFlowTest, AWinVibratesAndShowsTheWinPopupASecondLater) {
  PlayFlow(3, 100, {1, 2, 3}, 8);
  Engine::Haptics::Of(t->world).TakeVibrations();
  FindAll(3);
  t->Seconds(FindDifferenceGameRuler::kStarFlightSeconds + 0.1);
  ASSERT_EQ(ruler->GetGameState(), GameState::Win);
  Engine::Haptics::Of(t->world).TakeVibrations();  // the finds' own short buzzes
  t->Seconds(0.8);
  EXPECT_EQ(Top(), "GameFindDifference");
  EXPECT_TRUE(Engine::Haptics::Of(t->world).TakeVibrations().empty());
  t->Seconds(0.3);
  EXPECT_EQ(Engine::Haptics::Of(t->world).TakeVibrations(), std::vector<int>{100});
  Settle();
  auto* win = TopAs<WinController>();
  ASSERT_NE(win, nullptr);
  // Three finds against the thresholds 1, 2 and 3 reach all of them, hence three stars.
  EXPECT_EQ(win->sceneData.resultData.starAcquired, 3);
  EXPECT_EQ(win->sceneData.resultData.score, 3);
  // The pop-up must be handed the very stage that was played, since it works out what comes next
  // from it.
  EXPECT_EQ(win->sceneData.stageData, stage);
}

// Stage order 7 asks for a rating, while the tests that play orders 5 and 8 go straight to the
// result. The stored review flag decides whether the question comes first.
TEST_F(GameFlowTest, ARateStageAsksForARatingFirstUntilThePlayerHasReviewed) {
  for (const bool reviewed : {false, true}) {
    SCOPED_TRACE(reviewed ? "reviewed" : "not reviewed");
    Fresh();
    store->SetInt(RatePopupController::PREF_HAS_REVIEWED, reviewed ? 1 : 0);
    PlayFlow(2, 100, {1, 2, 2}, 7);
    FindAll(2);
    t->Seconds(FindDifferenceGameRuler::kStarFlightSeconds + 0.1);
    // Clears the buzzes of the finds, so that the next reading shows whether the win's own buzz
    // came in the second that follows.
    Engine::Haptics::Of(t->world).TakeVibrations();
    t->Seconds(1.1);
    Settle();
    if (reviewed) {
      EXPECT_NE(TopAs<WinController>(), nullptr);
      EXPECT_EQ(Engine::Haptics::Of(t->world).TakeVibrations(), std::vector<int>{100});
      continue;
    }
    auto* rate = TopAs<RatePopupController>();
    ASSERT_NE(rate, nullptr);
    ASSERT_TRUE(rate->onRateFinish);
    EXPECT_EQ(rate->onRateFinish->text, "Thank you for your feedback!");
    // The win's buzz goes with the result pop-up, so it must not have come while the rating is
    // still being asked for.
    EXPECT_TRUE(Engine::Haptics::Of(t->world).TakeVibrations().empty());
    rate->OnKeyBack();  // closed without rating: on to the result
    // Two transitions follow each other here, the rating closing and the result opening. Waiting
    // for the controller itself avoids stopping in the gap between them; 600 frames is the limit
    // if it never comes.
    for (int i = 0; i < 600 && !TopAs<WinController>(); ++i) t->Frames(1);
    EXPECT_NE(TopAs<WinController>(), nullptr);
  }
}

TEST_F(GameFlowTest, NoVibrationWhenTheSettingIsOff) {
  store->SetInt(VibrateSettingToggle::PREF_VIBRATION, 0);
  PlayFlow(2, 100, {1, 2, 2});
  FindAll(2);
  // Runs half a second past the moment the pop-up is due. Nothing was cleared before, so the
  // finds' short buzzes have to be missing as well as the win's long one.
  t->Seconds(FindDifferenceGameRuler::kStarFlightSeconds + 1.5);
  EXPECT_TRUE(Engine::Haptics::Of(t->world).TakeVibrations().empty());
  Settle();
  EXPECT_NE(TopAs<WinController>(), nullptr);
}

TEST_F(GameFlowTest, ALossOffersARevive) {
  PlayFlow(3, 5, {1, 2, 3});
  t->Seconds(5.2);
  ASSERT_EQ(ruler->GetGameState(), GameState::Lose);
  Settle();
  auto* lose = TopAs<LoseController>();
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(lose->scoreText->GetText(), "0/0");  // the made-up stage has no picture data file
  // The callback is the pop-up's only way back to the round, so it is checked before the revive is
  // tried.
  ASSERT_TRUE(lose->sceneData.onRevive);

  // The pop-up's answer to a rewarded ad watched to the end.
  lose->OnReviveRewarded(true);
  Settle();
  EXPECT_EQ(Top(), "GameFindDifference");
  EXPECT_EQ(ruler->GetGameState(), GameState::Playing);
  // The clock ran out before the revive, so the whole 60 seconds come from it. The tolerance
  // covers the frames that Settle plays while the pop-up closes.
  EXPECT_NEAR(ruler->TimeLeftSec(), 60, 0.5);
  // The displayed seconds are rounded down: 59.9 left reads as 59.
  EXPECT_EQ(ruler->TimeLeftDisplaySec(), static_cast<int>(std::floor(ruler->TimeLeftSec())));
  EXPECT_EQ(ruler->textTimer->GetText(), FindDifferenceGameRuler::FormatTimer(ruler->TimeLeftSec()))
      << "the timer shows the new time at once";
  EXPECT_EQ(User::GetStageSave(*stage).totalReviveUsed, 1);
  // Looks in the stored text and not in memory, so a revive that was counted but never saved fails
  // here.
  EXPECT_NE(store->GetString("USER_DATA", "").find("\"totalReviveUsed\":1"), std::string::npos);
  // Play goes on, and the next end scores again.
  FindAll(3);
  // None of the three had been found before the loss. Finding them now shows that the revived
  // round takes taps and can still be won.
  t->Seconds(FindDifferenceGameRuler::kStarFlightSeconds + 0.1);
  EXPECT_EQ(ruler->GetGameState(), GameState::Win);
}

// The counterpart of the revive above: an ad broken off early must keep the pop-up, the lost state
// and the counter as they were.
TEST_F(GameFlowTest, AReviveNotEarnedLeavesTheLosePopupUp) {
  PlayFlow(3, 2, {1, 2, 3});
  t->Seconds(2.2);
  Settle();
  auto* lose = TopAs<LoseController>();
  ASSERT_NE(lose, nullptr);
  lose->OnReviveRewarded(false);
  Settle();
  EXPECT_EQ(Top(), "Lose");
  EXPECT_EQ(ruler->GetGameState(), GameState::Lose);
  EXPECT_EQ(User::GetStageSave(*stage).totalReviveUsed, 0);
}

// Covers the round at its most delicate moment, with everything found and no star landed. The
// clock, the hint prompt's timer and the stars must all stop together, or the win would arrive
// beneath another pop-up.
TEST_F(GameFlowTest, ACoveringPopupHoldsTheClockAndFlyingStarsLandAfterIt) {
  PlayFlow(2, 100, {1, 2, 2});
  Find(0);
  Find(1);  // both stars in flight
  const float before = ruler->TimeLeftSec();
  // Taken before the pop-up is added, so the frames of its opening count towards the 0.1 second
  // allowed below.
  const float promptTimer = controller->getHintPrompt->timerGetHintPrompt;
  Ovix::View::Manager::Add(PolicyAgreementController::POLICYAGREEMENT_SCENE_NAME);
  Settle();
  ASSERT_EQ(Top(), PolicyAgreementController::POLICYAGREEMENT_SCENE_NAME);
  t->Seconds(5);
  EXPECT_TRUE(controller->IsCoverPaused());
  EXPECT_NEAR(ruler->TimeLeftSec(), before, 0.1);
  EXPECT_EQ(ruler->GetGameState(), GameState::Playing) << "the stars wait under the pop-up";
  EXPECT_NEAR(controller->getHintPrompt->timerGetHintPrompt, promptTimer, 0.1);

  TopAs<PolicyAgreementController>()->OnAccept();
  Settle();
  // One more frame after the transition lets the game screen notice that nothing covers it any
  // longer.
  t->Frames(1);
  EXPECT_FALSE(controller->IsCoverPaused());
  // A full flight time is enough whatever part of the flight was already done before the cover
  // came.
  t->Seconds(FindDifferenceGameRuler::kStarFlightSeconds + 0.1);
  EXPECT_EQ(ruler->GetGameState(), GameState::Win);
  EXPECT_EQ(ruler->FoundCount(), 2);
}

TEST_F(GameFlowTest, TheRoundAndItsSoundsWaitWhileThePlayerIsInAnotherApp) {
  // Fills in the window code only for window events. SDL_Event is a union, so that field means
  // nothing for the app events, which are told apart by their type alone.
  auto Event = [](Uint32 type, Uint8 window) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) e.window.event = window;
    return e;
  };
  struct Case {
    const char* name;
    SDL_Event leave, back;
  };
  const Case cases[] = {
      {"a window losing its focus", Event(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST),
       Event(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED)},
      {"a phone's app going to the background", Event(SDL_APP_WILLENTERBACKGROUND, 0),
       Event(SDL_APP_DIDENTERFOREGROUND, 0)},
  };
  // Both ways of leaving must have the same effect, so each pair of events goes through the same
  // steps on a fresh round.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    PlayFlow(1, 100, {1, 1, 1});
    Find(0);  // the last star in flight: it lands, and wins, only while the player is here
    Engine::Audio& audio = Engine::Audio::Of(t->world);
    ASSERT_NE(AudioManager::Existing(), nullptr) << "the screen's music made the audio service";
    const float before = ruler->TimeLeftSec();
    const float promptTimer = controller->getHintPrompt->timerGetHintPrompt;
    // Feeds the event in as if SDL had delivered it, so the whole path from input to pause is
    // tested and not just the pause itself.
    Engine::Input::Of(t->world).FeedEvent(c.leave);
    t->Seconds(5);
    EXPECT_TRUE(controller->IsCoverPaused());
    // The sounds stop together with the clock; a pause of the round alone would leave the music
    // playing in the background.
    EXPECT_TRUE(audio.IsSuspended());
    EXPECT_NEAR(ruler->TimeLeftSec(), before, 0.1);
    EXPECT_NEAR(controller->getHintPrompt->timerGetHintPrompt, promptTimer, 0.1);
    EXPECT_EQ(ruler->GetGameState(), GameState::Playing);

    Engine::Input::Of(t->world).FeedEvent(c.back);
    t->Seconds(1);
    EXPECT_FALSE(controller->IsCoverPaused());
    EXPECT_FALSE(audio.IsSuspended());
    // Exactly the one second since the return is taken off. The five seconds away are not caught
    // up, neither on the clock nor in the star's flight.
    EXPECT_NEAR(ruler->TimeLeftSec(), before - 1, 0.1);
    EXPECT_EQ(ruler->GetGameState(), GameState::Playing);
    // With the second already played this makes the flight time plus 0.1, so the star lands only
    // if its flight went on from where it stopped.
    t->Seconds(FindDifferenceGameRuler::kStarFlightSeconds - 1 + 0.1);
    EXPECT_EQ(ruler->GetGameState(), GameState::Win);
  }
}

TEST_F(GameFlowTest, ThePolicyPopupShowsUntilAcceptedAndIgnoresTheBackKey) {
  // Play is called directly because PlayFlow would store the acceptance first and the pop-up would
  // never show.
  Play(3, 100);  // a fresh player: nothing accepted
  Settle();
  ASSERT_EQ(Top(), PolicyAgreementController::POLICYAGREEMENT_SCENE_NAME);
  auto* policy = TopAs<PolicyAgreementController>();
  policy->OnKeyBack();
  Settle();
  EXPECT_EQ(Top(), PolicyAgreementController::POLICYAGREEMENT_SCENE_NAME);
  policy->OnAccept();
  policy->OnAccept();  // a second tap while it closes closes nothing more
  Settle();
  EXPECT_EQ(Top(), "GameFindDifference");
  EXPECT_EQ(store->GetInt(PolicyAgreementController::PREF_HAS_ACCEPTED_POLICY, 0), 1);
  // One screen left means the second tap did not also take the game screen off the stack.
  EXPECT_EQ(Ovix::View::Manager::stackCount(), 1);
}

TEST_F(GameFlowTest, TheWinPopupsStarsLandHalfASecondApart) {
  // Three finds reach the thresholds 1 and 2 but not 4, which leaves the third star unearned for
  // the checks at the end.
  PlayFlow(3, 100, {1, 2, 4});  // all three found: two stars
  FindAll(3);
  // Stops at the first frame on which the pop-up is on top. Calling Settle here would run through
  // its opening, and the hidden stars could not be seen.
  for (int i = 0; i < 600 && !TopAs<WinController>(); ++i) t->Frames(1);
  auto* win = TopAs<WinController>();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->sceneData.resultData.starAcquired, 2);
  ASSERT_EQ(win->stars.size(), 3u);
  EXPECT_EQ(win->timeText->GetText(),
            WinController::FormatTimeLeft(win->sceneData.resultData.timeLeft));
  EXPECT_EQ(win->stageNameText->GetText(), "Level 5");
  for (const auto& star : win->stars) EXPECT_FALSE(star->ActiveSelf()) << "hidden at first";
  Settle();
  EXPECT_TRUE(win->stars[0]->ActiveSelf());
  EXPECT_FALSE(win->stars[1]->ActiveSelf());
  // The first star is up once the pop-up has settled. After 0.45 seconds the second is still
  // hidden and after 0.55 it shows, which places it at half a second.
  t->Seconds(0.45);
  EXPECT_FALSE(win->stars[1]->ActiveSelf());
  t->Seconds(0.1);
  EXPECT_TRUE(win->stars[1]->ActiveSelf());
  // Long enough for a third star to have come at the same pace, and for the second to finish its
  // landing.
  t->Seconds(2);
  EXPECT_FALSE(win->stars[2]->ActiveSelf()) << "only the earned stars show";
  EXPECT_FLOAT_EQ(win->stars[1]->GetTransform().LocalScale().x, 1) << "landed at full size";
  win->OnKeyBack();
  Settle();
  EXPECT_EQ(Top(), QuarvFindDifference::Gameplay::WIN_SCENE_NAME) << "the back key does nothing";
}

TEST_F(GameFlowTest, TheBackKeyAndTheSettingsButtonOpenTheSettings) {
  PlayFlow(3, 100);
  controller->OnKeyBack();
  Settle();
  EXPECT_EQ(Top(), "SettingPopup");
  const auto names = SentNames();
  // Stops the test before front() is called, which is undefined on an empty vector.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "Gameplay_Btn_Setting_Click");
  // The cover is noticed in a frame of the game screen, so one more is run before the pause is
  // read.
  t->Frames(1);
  EXPECT_TRUE(controller->IsCoverPaused());
}

// The home screen as far as the game screen sees it: what it was loaded with.
class HomeStandIn : public Ovix::View::Controller {
 public:
  std::string SceneName() const override { return HOME_SCENE_NAME; }
  void OnActive(const std::any& data) override {
    // The pointer form of any_cast gives null for data of another type, so a wrong payload leaves
    // lastPlayed empty and the test's comparison fails instead of throwing.
    if (const auto* given = std::any_cast<HomeController::SceneData>(&data))
      lastPlayed = given->lastPlayedStage;
  }
  StageDataPtr lastPlayed;
};

TEST_F(GameFlowTest, TheHomeButtonAsksBeforeLeavingAndNoStaysInTheRound) {
  // Has to be registered before the home button loads the scene by name.
  t->world.RegisterScene(HOME_SCENE_NAME, [](Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateObject("Home");
    auto& home = root.AddComponent<HomeStandIn>();
    auto& animation = root.AddComponent<Ovix::View::SceneDefaultAnimation>();
    animation.m_AnimationType = Ovix::View::SceneDefaultAnimation::AnimationType::None;
    // The controller and its animation refer to each other, so both links are set by hand. The
    // type None lets the screen appear without a transition.
    animation.m_Controller = &home;
    home.Animation = &animation;
  });
  PlayFlow(3, 100);
  controller->OnHomeButton();
  Settle();
  auto* ask = TopAs<PopupController>();
  ASSERT_NE(ask, nullptr);
  ASSERT_TRUE(ask->m_PopupData);
  EXPECT_EQ(ask->m_PopupData->type, PopupType::YES_NO);
  EXPECT_EQ(ask->m_PopupData->text, "Do you want to quit? Your progress will be lost.");
  // No must only close the question: the game screen is on top again and the round is still being
  // played.
  ask->OnCancelButton();
  Settle();
  EXPECT_EQ(Top(), "GameFindDifference");
  EXPECT_EQ(ruler->GetGameState(), GameState::Playing);

  // One find gives the round some progress, so that the zero stars checked at the end mean
  // something.
  Find(0);
  controller->OnHomeButton();
  Settle();
  TopAs<PopupController>()->OnOkButton();
  // Leaving closes the question and then loads another screen, so the wait is for the name on top;
  // Settle then finishes that screen's own transition.
  for (int i = 0; i < 600 && Top() != HOME_SCENE_NAME; ++i) t->Frames(1);
  Settle();
  auto* home = TopAs<HomeStandIn>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->lastPlayed, stage);
  // Home replaces the game screen and does not lie over it, so one screen is left.
  EXPECT_EQ(Ovix::View::Manager::stackCount(), 1);
  EXPECT_EQ(User::GetStageSave(*stage).starAcquired, 0) << "nothing of the round is kept";
}

// Neither part is padded, so 65.4 seconds is 1 minute and 5 seconds and reads 1:5. Fractions are
// cut off, never rounded up: 59.99 stays 0:59. Anything below zero shows as 0:0.
TEST(WinTimeText, ShowsMinutesAndSecondsWithoutLeadingZeros) {
  struct Case {
    float timeLeft;
    const char* shown;
  };
  for (const Case c : {Case{65.4f, "1:5"}, Case{125, "2:5"}, Case{8, "0:8"}, Case{59.99f, "0:59"},
                       Case{600, "10:0"}, Case{0, "0:0"}, Case{-0.02f, "0:0"}, Case{-31, "0:0"},
                       Case{std::numeric_limits<float>::quiet_NaN(), "0:0"}}) {
    EXPECT_EQ(WinController::FormatTimeLeft(c.timeLeft), c.shown) << c.timeLeft;
  }
  EXPECT_EQ(WinController::FormatScore(5, 7), "5/7");
}

// The stage's name never breaks in two, even in the narrow bar of a small, dense phone.
TEST_F(GameScreenTest, TheLevelNameStaysOnOneLineOnEveryShape) {
  struct Case {
    int w, h;
    float dpi;
  };
  // The densities become scales of 2, 2.625 and 1 after the division by 160, so the cases cover
  // small and dense, large and dense, and a wide screen at the base scale.
  for (const Case c : {Case{720, 1280, 320}, Case{1080, 1920, 420}, Case{1920, 1080, 160}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.dpi << " dpi");
    Fresh();
    Play(5, 90, {}, c.w, c.h);
    // A fatal failure inside Play only leaves Play, so the test has to stop itself before it uses
    // a screen that may not exist.
    if (HasFatalFailure()) return;
    // Comes after Play because the metrics need the world that Play has set up.
    Ovix::Utils::DeviceMetrics::SetProvider(
        std::make_unique<Ovix::Utils::DesktopDeviceMetrics>(t->world, c.dpi / 160));
    controller->stageNameText->SetText("Level 58");
    // Lets the new density and the new name go through the layout before it is read.
    t->Frames(2);
    const Engine::TextLayoutResult& laid = controller->stageNameText->Layout();
    EXPECT_EQ(laid.lines.size(), 1u);
    // One line alone could still run over the edge, so the name must also fit its box.
    EXPECT_TRUE(laid.fits);
  }
}

// Gives the rule its own suite name while keeping the user data and store of the game screen's
// fixture. No round is played.
class ContinueRuleTest : public GameScreenTest {};

TEST_F(ContinueRuleTest, ContinueNeedsAStoryStageThatIsOpen) {
  StageData played(1, 5);
  auto next = std::make_shared<StageData>(1, 6);
  next->star_require_to_unlock = 24;
  StageData daily(2, 3);
  auto nextDaily = std::make_shared<StageData>(2, 4);
  nextDaily->star_require_to_unlock = 0;
  // Twenty stars collected in the story.
  for (int order = 1; order <= 7; ++order) User::GetStageSave(1, order, order).starAcquired = 3;
  User::GetStageSave(1, 7, 7).starAcquired = 2;
  ASSERT_EQ(User::GetTotalStarAcquired(1), 20);

  EXPECT_FALSE(WinController::CanContinueTo(played, nullptr)) << "after the story's last stage";
  EXPECT_FALSE(WinController::CanContinueTo(played, next.get())) << "20 stars, 24 needed";
  // This stage asks for 0 stars, so the refusal can only come from the played stage not belonging
  // to the story.
  EXPECT_FALSE(WinController::CanContinueTo(daily, nextDaily.get())) << "after a daily stage";
  // The limit is inclusive: exactly 20 stars open a stage that asks for 20.
  next->star_require_to_unlock = 20;
  EXPECT_TRUE(WinController::CanContinueTo(played, next.get()));
}

}  // namespace
}  // namespace Testing
