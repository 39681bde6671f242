/*
 * Plays rounds of the find-the-difference game on a virtual clock and checks what taps, the wheel,
 * hints and the countdown do to the ruler that runs the round. A test starts a round with a number
 * of differences and of seconds, taps through the fixture, steps the clock, then reads the ruler's
 * state and result and the stage's save. Timing carries the proofs: a tap uses two frames of 1/60
 * s, a wrong one costs 30 s, and the last find wins only when its star lands, about 1.3 s later.
 * Tests that play several rounds call Fresh() before each.
 */
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "round/FloatAndFadeText.h"
#include "round/WantedHiddenObjectDisplay.h"

using QuarvFindDifference::Gameplay::GameState;

namespace Testing {
namespace {

using TapResult = FindDifferenceGameRuler::TapResult;

// The expected time takes off what the countdown used before the tap and, in the long case, the
// tap's own two frames: 100.5 s with 0.1 s gone should leave 70.4 s less 0.033 s. With 12 s the
// penalty takes all that is left, so the sum stops at 0 and no frames come off. The half second in
// 100.5 keeps the label on 01:10 despite the frames that pass.
TEST_F(GameScreenTest, AWrongTapCostsThirtySecondsOrWhatIsLeft) {
  struct Case {
    float timeLeft;
    float after;
    const char* shownNextFrame;
  };
  for (const Case c : {Case{100.5f, 70.5f, "01:10"}, Case{12, 0, "00:00"}}) {
    SCOPED_TRACE(c.timeLeft);
    Fresh();
    Play(3, c.timeLeft);
    const float before = ruler->TimeLeftSec();
    Tap(OnScreen(-4, 3, 0));  // on the picture, off every difference
    // Two frames of the countdown ran during the tap.
    EXPECT_NEAR(ruler->TimeLeftSec(),
                std::max(0.f, c.after - (c.timeLeft - before)) -
                    (c.timeLeft > 30 ? 2 * RoundTestWorld::kStep : 0),
                0.05f);
    t->Frames(1);
    EXPECT_EQ(ruler->textTimer->GetText(), c.shownNextFrame);
    if (c.after == 0) {
      EXPECT_EQ(ruler->GetGameState(), GameState::Lose);
    }
  }
}

TEST_F(GameScreenTest, TapsOutsideOverUiOrWithTwoFingersChangeNothing) {
  Play(3, 100);
  HiddenObject* found = nullptr;
  // Asking what lies under a finger only classifies the point: this one is a difference, yet the
  // count at the end of the test is still 0.
  EXPECT_EQ(ruler->GetItemUnderFinger(OnScreen(SpotX(0), 0, 1), found),
            TapResult::FoundHiddenObject);
  EXPECT_EQ(ruler->GetItemUnderFinger(OnScreen(-4, 3, 1), found), TapResult::Wrong);
  // Between the copies, and through camera 1's extension below its own viewport.
  const Engine::RectF first = ruler->m_Cameras[0]->PixelRect();
  EXPECT_EQ(ruler->GetItemUnderFinger({first.x + 10, first.y + first.h + 5}, found),
            TapResult::Outside);

  const float before = ruler->TimeLeftSec();
  Tap({540, first.y + first.h + 5});  // the gap between the copies
  Tap(ruler->textTimer->GetGameObject()
          .GetComponent<Engine::RectTransform>()
          ->ScreenRect()
          .Center());
  // A second finger down while the first lifts.
  Engine::Vec2 spot = OnScreen(SpotX(1), 0, 1);
  // SDL gives finger positions as fractions of the window from 0 to 1, so the pixel spot is
  // divided by the 1080 by 1920 screen. The finger goes down between the mouse press and its
  // release, on a spot that does hold a difference.
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 7;
  down.tfinger.x = spot.x / 1080.f;
  down.tfinger.y = spot.y / 1920.f;
  Mouse(SDL_MOUSEMOTION, spot);
  Mouse(SDL_MOUSEBUTTONDOWN, spot);
  Engine::Input::Of(t->world).FeedEvent(down);
  t->Frames(1);
  Mouse(SDL_MOUSEBUTTONUP, spot);
  t->Frames(1);
  // Six frames passed: two for each of the two taps and one on either side of the mouse release.
  // They cost 0.1 s, while a single penalty would cost 30 s.
  EXPECT_NEAR(ruler->TimeLeftSec(), before - 6 * RoundTestWorld::kStep, 1e-3);
  EXPECT_EQ(ruler->FoundCount(), 0);
}

TEST_F(GameScreenTest, AFindTicksItsEntryWhenTheStarLandsAndAFoundSpotThenCountsAsWrong) {
  Play(3, 100);
  Find(1);
  EXPECT_EQ(ruler->FoundCount(), 1);
  EXPECT_EQ(ruler->WantedObjects().size(), 2u);
  // Find(1) marks entry 1 of the picture, so its marker is the one to follow. The count has gone
  // up already; the marker is part filled 0.4 s later and full after 0.9 s.
  auto* marker = ruler->pictureSetup->HiddenObjects()[1]->foundMarker.Get();
  t->Seconds(0.4);
  EXPECT_GT(marker->GetFillAmount(), 0.3f);
  EXPECT_LT(marker->GetFillAmount(), 0.8f);
  t->Seconds(0.5);
  EXPECT_FLOAT_EQ(marker->GetFillAmount(), 1);
  const float before = ruler->TimeLeftSec();
  Find(1);  // its tap area is off now
  EXPECT_LT(ruler->TimeLeftSec(), before - 29);
  EXPECT_EQ(ruler->FoundCount(), 1);
}

TEST_F(GameScreenTest, AllFoundWinsWithThreeStarsWhenTheLastStarLands) {
  Play(3, 100);
  for (int i = 0; i < 3; ++i) Find(i, i % 2);
  EXPECT_EQ(ruler->GetGameState(), GameState::Playing);
  t->Seconds(1.2);
  EXPECT_EQ(ruler->GetGameState(), GameState::Playing);
  t->Seconds(0.15);
  ASSERT_EQ(ruler->GetGameState(), GameState::Win);
  EXPECT_EQ(ruler->GameResultData().starAcquired, 3);
  EXPECT_EQ(ruler->GameResultData().score, 3);
  const StageSaveData& save = User::GetStageSave(*stage);
  EXPECT_TRUE(save.isCompleted);
  EXPECT_EQ(save.starAcquired, 3);
  EXPECT_GT(save.totalTimePlayedSec, 1);
  for (const auto& entry : ruler->pictureSetup->HiddenObjects()) EXPECT_TRUE(entry->IsFound());
}

// Both differences are found when the first star lands, so ending the round on the found count at
// that landing would win a second early. The checks at 0.5, 1.2 and 1.35 s after the second tap
// rule that out.
TEST_F(GameScreenTest, TheLastTwoFindsCloseTogetherWinOnlyWhenTheLastStarLands) {
  Play(2, 100);
  Find(0);
  t->Seconds(1.0 - 2 * RoundTestWorld::kStep);  // the second tap starts 1 s after the first
  Find(1);
  // The first star lands 0.3 s after the second tap: the round goes on, the last box unticked.
  t->Seconds(0.5);
  EXPECT_EQ(ruler->GetGameState(), GameState::Playing);
  EXPECT_FALSE(User::GetStageSave(*stage).isCompleted);
  t->Seconds(1.2 - 0.5);
  EXPECT_EQ(ruler->GetGameState(), GameState::Playing);
  t->Seconds(0.15);
  EXPECT_EQ(ruler->GetGameState(), GameState::Win);
  EXPECT_EQ(ruler->GameResultData().starAcquired, 3);
}

TEST_F(GameScreenTest, AfterTheLastFindTapsOnThePicturesDoNothing) {
  struct Case {
    const char* when;
    double secondsAfterLastFind;
  };
  for (const Case c :
       {Case{"while the last star flies", 0.3}, Case{"after the win, before its pop-up", 1.6}}) {
    SCOPED_TRACE(c.when);
    Fresh();
    Play(2, 100);
    Find(0);
    Find(1);
    t->Seconds(c.secondsAfterLastFind);
    const float before = ruler->TimeLeftSec();
    // A reference to the live list of children, so its size after the tap includes a mark the tap
    // might have added; the old size has to be copied first.
    const auto& marks = ruler->wrongMarkContainer->GetGameObject().Children();
    const std::size_t marksBefore = marks.size();
    Tap(OnScreen(-4, 3, 0));  // on the picture, off every difference
    EXPECT_GT(ruler->TimeLeftSec(), before - 0.1f) << "no penalty";
    EXPECT_EQ(marks.size(), marksBefore) << "no wrong mark";
    t->Seconds(1.5);
    EXPECT_EQ(ruler->GetGameState(), GameState::Win);
    // In the first case the clock may still run for about 1 s until the star lands, which the 1.5
    // s margin covers; a penalty of 30 s would not fit.
    EXPECT_GT(ruler->GameResultData().timeLeft, before - 1.5f);
  }
}

TEST_F(GameScreenTest, FloatingTimeTextsStayInsideTheScreenAllTheirLife) {
  struct ScreenSize {
    int w, h;
  };
  struct Case {
    const char* what;
    float x, y;  // a wrong tap on the first copy there, or the revive's +60s without one
    bool revive;
  };
  const Case cases[] = {{"a wrong tap at the left edge", -5.3f, 3, false},
                        {"a wrong tap at the right edge", 5.3f, -3, false},
                        {"the revive's +60s at the timer", 0, 0, true}};
  for (const ScreenSize shape : {ScreenSize{1080, 1920}, ScreenSize{720, 1280}})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << " at " << shape.w << "x" << shape.h);
      Fresh();
      Play(3, 100, {}, shape.w, shape.h);
      if (c.revive)
        ruler->Revive(60);
      else
        Tap(OnScreen(c.x, c.y, 0));
      auto* text = t->world.FindObjectOfType<FloatAndFadeText>();
      ASSERT_NE(text, nullptr);
      // The text may be destroyed while the loop runs. The Ref then turns empty and ends the loop,
      // and group, a plain pointer to a component of the same object, is read only behind that
      // check.
      Engine::Ref<Engine::RectTransform> box =
          text->GetGameObject().GetComponent<Engine::RectTransform>();
      auto* group = text->GetGameObject().GetComponent<Engine::CanvasGroup>();
      ASSERT_TRUE(box && group);
      float seenFor = 0;
      // 57 frames are 0.95 s. Frames with alpha above 0.9 have to add up to more than 0.4 s, which
      // is 24 frames.
      for (int frame = 0; frame < 57 && box; ++frame) {
        const Engine::RectF r = box->ScreenRect();
        EXPECT_GE(r.x, -0.5f) << "frame " << frame;
        EXPECT_GE(r.y, -0.5f) << "frame " << frame;
        EXPECT_LE(r.x + r.w, shape.w + 0.5f) << "frame " << frame;
        EXPECT_LE(r.y + r.h, shape.h + 0.5f) << "frame " << frame;
        if (group->alpha > 0.9f) seenFor += RoundTestWorld::kStep;
        t->Frames(1);
      }
      EXPECT_GT(seenFor, 0.4f) << "long enough to read";
    }
}

// By default n differences give thresholds of n - 2, n - 1 and n, so seven score one star at 5
// found, two at 6 and none at 4. Running out of time is a win with at least one star and a loss
// with none.
TEST_F(GameScreenTest, TimeOutScoresByThresholds) {
  struct Case {
    int found;
    GameState state;
    int stars;
  };
  for (const Case c :
       {Case{5, GameState::Win, 1}, Case{6, GameState::Win, 2}, Case{4, GameState::Lose, 0}}) {
    SCOPED_TRACE(c.found);
    Fresh();
    Play(7, 3);
    for (int i = 0; i < c.found; ++i) Find(i);
    t->Seconds(3);
    EXPECT_EQ(ruler->GetGameState(), c.state);
    EXPECT_EQ(ruler->GameResultData().starAcquired, c.stars);
    EXPECT_EQ(ruler->GameResultData().score, c.found);
    EXPECT_EQ(User::GetStageSave(*stage).isCompleted, c.state == GameState::Win);
  }
}

TEST_F(GameScreenTest, TheWheelZoomsBothCopiesAboutThePointerOverEitherCopy) {
  for (int copy : {0, 1}) {
    SCOPED_TRACE(copy);
    Fresh();
    Play(3, 100);
    t->Seconds(2);  // the view settles on its fitted size first
    const Engine::RectF view = ruler->m_Cameras[copy]->PixelRect();
    // A quarter in from the left, a third down: well off the centre, yet far enough from the
    // edges that the picture bounds leave the zoom alone.
    const Engine::Vec2 pointer{view.x + view.w * 0.25f, view.y + view.h * 0.35f};
    // The world point under the pointer before zooming. Zooming about the pointer means this point
    // must come back to the same offset inside each camera's own view, within 2 pixels; the views
    // sit at different places on the screen, so offsets are compared and not screen positions.
    const Engine::Vec3 spot = ruler->m_Cameras[copy]->ScreenToWorldPoint(pointer);
    const float before = ruler->m_Cameras[copy]->orthographicSize;
    Mouse(SDL_MOUSEMOTION, pointer);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 3;
    wheel.wheel.preciseY = 3;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Engine::Input::Of(t->world).FeedEvent(wheel);
    t->Seconds(1);
    for (int c : {0, 1}) {
      EXPECT_LT(ruler->m_Cameras[c]->orthographicSize, before * 0.8f) << "camera " << c;
      // Both copies show the same spot under the same place of their own view.
      const Engine::Vec2 now = ruler->m_Cameras[c]->WorldToScreenPoint(spot);
      const Engine::RectF own = ruler->m_Cameras[c]->PixelRect();
      EXPECT_NEAR(now.x - own.x, pointer.x - view.x, 2.f) << "camera " << c;
      EXPECT_NEAR(now.y - own.y, pointer.y - view.y, 2.f) << "camera " << c;
    }
  }
}

TEST_F(GameScreenTest, AStageWithNothingToFindIsRefusedAndNeverWon) {
  // Takes the steps by hand, since the refusal shows in what SetupRound returns. With nothing to
  // find, "all found" holds from the start, so such a round could count as won; the 3 s wait also
  // outlasts the 2 s of play time.
  OpenGameScreen();
  PictureDataPtr empty = SpotsData(0);
  stage->time_play_sec = 2;
  ruler->SetEnabled(true);
  EXPECT_FALSE(ruler->SetupRound(stage, empty));
  t->Seconds(3);
  EXPECT_NE(ruler->GetGameState(), GameState::Win);
  EXPECT_FALSE(User::GetStageSave(*stage).isCompleted);
  EXPECT_EQ(User::GetStageSave(*stage).starAcquired, 0);
}

TEST_F(GameScreenTest, MoreThanThreeThresholdsStillScoreAtMostThreeStars) {
  // One find meets all five thresholds of 1, which uncapped would be five stars. The result, the
  // stage's save and the total each have to stop at three.
  Play(4, 2, {1, 1, 1, 1, 1});
  Find(0);
  t->Seconds(2.5);
  ASSERT_EQ(ruler->GetGameState(), GameState::Win);
  EXPECT_EQ(ruler->GameResultData().starAcquired, 3);
  EXPECT_EQ(User::GetStageSave(*stage).starAcquired, 3);
  EXPECT_EQ(User::GetTotalStarAcquired(1), 3);
}

TEST_F(GameScreenTest, ReviveAddsToWhatWasLeftAndASecondEndDoesNothing) {
  Play(3, 2);
  t->Seconds(2.1);
  ASSERT_EQ(ruler->GetGameState(), GameState::Lose);
  const float left = ruler->TimeLeftSec();
  EXPECT_LE(left, 0);
  ruler->EndGameAndCheckScore();  // already ended
  EXPECT_EQ(ruler->GetGameState(), GameState::Lose);
  ruler->Revive(60);
  EXPECT_EQ(ruler->GetGameState(), GameState::Playing);
  EXPECT_NEAR(ruler->TimeLeftSec(), left + 60, 1e-4);
  EXPECT_EQ(ruler->TimeLeftDisplaySec(), static_cast<int>(std::floor(left + 60)));
  t->Seconds(1.05);
  // At most 60 s less 1.05 s is 58.95 s, which the timer rounds down to 00:58.
  EXPECT_EQ(ruler->textTimer->GetText(), "00:58");
  for (int i = 0; i < 3; ++i) Find(i);
  t->Seconds(1.4);
  EXPECT_EQ(ruler->GetGameState(), GameState::Win);
}

TEST_F(GameScreenTest, AHintPointsAtTheEarliestUnfoundAndZoomsOut) {
  Play(3, 100);
  auto* zoom = ruler->m_Cameras[0]->GetGameObject().GetComponent<Engine::PinchZoomCamera>();
  Find(0);
  zoom->Zoom = zoom->ZoomMax / 2;
  t->Seconds(1);  // the camera eases to its new zoom
  ASSERT_TRUE(ruler->ShowHint());
  EXPECT_FLOAT_EQ(zoom->Zoom, zoom->ZoomMax);
  HiddenObject* hinted = ruler->CurrentHintingItem();
  ASSERT_NE(hinted, nullptr);
  // Spot 0 is found already, so the earliest one left is spot_1. Finding it clears both the hint
  // and the hand that guides to it.
  EXPECT_EQ(hinted->ObjData()->sprite_name, "spot_1");
  EXPECT_TRUE(ruler->dragGuide->showingHandGuide);
  t->Seconds(1);
  Find(1);
  EXPECT_EQ(ruler->CurrentHintingItem(), nullptr);
  EXPECT_FALSE(ruler->dragGuide->showingHandGuide);
  Find(2);
  EXPECT_FALSE(ruler->ShowHint());  // nothing left to point at
}

TEST_F(GameScreenTest, TheTimerShowsMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Seconds are rounded down, so 119.4 becomes 1 minute and 59 seconds, and a time below 0 shows
  // as 0.
  for (const Case c : {Case{119.4f, "01:59"}, Case{9.9f, "00:09"}, Case{70.5f, "01:10"},
                       Case{0, "00:00"}, Case{-0.3f, "00:00"}, Case{600, "10:00"}})
    EXPECT_EQ(FindDifferenceGameRuler::FormatTimer(c.seconds), c.text) << c.seconds;
}

TEST_F(GameScreenTest, DailyStagesUseTheirKeyAndATinyStageEarnsEveryStar) {
  Play(1, 100, {}, 1080, 1920, 2);
  EXPECT_TRUE(stage->IsDailyLevel());
  EXPECT_EQ(stage->GetLogKey(), "2_5");
  Find(0);
  t->Seconds(1.4);
  EXPECT_EQ(ruler->GetGameState(), GameState::Win);
  // With a single difference the default thresholds are [-1, 0, 1]: every star is earned.
  EXPECT_EQ(ruler->GameResultData().starAcquired, 3);
}

}  // namespace
}  // namespace Testing
