// The game screen's hint prompt: when it comes, how long it stays, and when it stands still.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFlowFixture.h"
#include "round/HintPromptTemplates.h"

using QuarvFindDifference::Gameplay::FloatingGetHintPrompt;
using QuarvFindDifference::Gameplay::GameState;
using QuarvFindDifference::Gameplay::GetHintPrompt;

namespace Testing {
namespace {

// Plays real rounds on the game screen and checks when its hint prompt shows, hides and stands
// still. Each test sets up a round, drives the prompt with finds, wrong taps or stepped time, then
// reads the prompt's own fields and the logged events. Time moves only through the frames a test
// steps, so waits are exact to about a frame. The last test builds a floating prompt of its own
// and calls it directly instead of tapping the picture.
class HintPromptTest : public GameFlowTest {
 protected:
  GetHintPrompt& Prompt() { return *controller->getHintPrompt.Get(); }
  // The spots lie along y = 0 and reach only to y = 0.5, so a tap at y = 3 misses them all.
  void WrongTap() { Tap(OnScreen(-4, 3, 1)); }
  // Seconds until the prompt has hidden again (the showing counts 0.02 s steps, each at least a
  // frame, so at 60 frames a second it stays longer than its stay time).
  double UntilHidden() {
    // The cap of 1800 frames stops a prompt that never hides from hanging the test. Reaching it is
    // no failure here, so callers check isShowing themselves.
    int frames = 0;
    while (Prompt().isShowing && frames < 60 * 30) {
      t->Frames(1);
      ++frames;
    }
    return frames * RoundTestWorld::kStep;
  }
  // Reads the events through Sent(), which also uses them up: a second call counts only what was
  // logged since.
  int PromptEvents() {
    int count = 0;
    for (const auto& e : Sent())
      if (e.name == "Game_HintPromptBtnShow") {
        EXPECT_EQ(e.params["stage_id"], "") << "the screen gives its prompt no stage";
        ++count;
      }
    return count;
  }
};

TEST_F(HintPromptTest, ComesAfterTheIntervalWithoutAFindAndAFindRestartsTheWait) {
  PlayFlow(3, 300);
  const float interval = Prompt().showInterval;
  // The waits below need a long enough interval. With 10 s: 9 s, a find, then 9.5 s make 18.5 s
  // without a prompt, which only a restarted wait allows; 0.6 s more passes 10 s since the find.
  ASSERT_GT(interval, 2);
  t->Seconds(interval - 1);
  EXPECT_FALSE(Prompt().isShowing);
  Find(0);
  t->Seconds(interval - 0.5);
  EXPECT_FALSE(Prompt().isShowing) << "the find restarted the wait";
  t->Seconds(0.6);
  EXPECT_TRUE(Prompt().isShowing);
  EXPECT_EQ(PromptEvents(), 1);
  // It stays longer than its stay time, then hides and waits a whole interval again.
  const double stayed = UntilHidden();
  EXPECT_GE(stayed, Prompt().stayTime);
  // A 0.02 s step can take two frames of 1/60 s, about 0.033 s, which stretches the stay to some
  // 1.7 times its nominal length.
  EXPECT_LE(stayed, 2 * Prompt().stayTime);
  EXPECT_FALSE(Prompt().isShowing);
  EXPECT_TRUE(Prompt().GetGameObject().ActiveSelf()) << "a plain hide keeps it for later";
  EXPECT_GT(Prompt().timerGetHintPrompt, interval - 1);
}

TEST_F(HintPromptTest, ThreeWrongTapsInARowBringItAtOnce) {
  PlayFlow(3, 300);
  WrongTap();
  WrongTap();
  Find(0);  // a find between them starts the count again
  // Four wrong taps by now, but only two in a row.
  WrongTap();
  WrongTap();
  t->Frames(1);
  EXPECT_FALSE(Prompt().isShowing);
  WrongTap();
  t->Frames(1);
  EXPECT_TRUE(Prompt().isShowing);
  EXPECT_EQ(PromptEvents(), 1);
  WrongTap();  // not counted while it shows
  EXPECT_EQ(Prompt().wrongCount, 3);
  UntilHidden();
  EXPECT_FALSE(Prompt().isShowing);
  EXPECT_EQ(Prompt().wrongCount, 0);
}

TEST_F(HintPromptTest, AHintSwitchesItOffForTheRestOfTheRound) {
  PlayFlow(3, 300);
  // With hints in stock the button gives one instead of turning to an ad.
  User::Data().hintAcquired = 2;
  WrongTap();
  WrongTap();
  WrongTap();
  t->Frames(1);
  ASSERT_TRUE(Prompt().isShowing);
  controller->OnHintBtn();
  t->Frames(2);
  EXPECT_FALSE(Prompt().isShowing);
  EXPECT_FALSE(Prompt().GetGameObject().ActiveSelf());
  // Drops the events of the first showing, so the count below covers only the time after the hint.
  Sent();
  WrongTap();
  WrongTap();
  WrongTap();
  // Outlasts the interval too, so neither trigger, taps nor waiting, brings it back.
  t->Seconds(Prompt().showInterval + 1);
  EXPECT_FALSE(Prompt().isShowing);
  EXPECT_EQ(PromptEvents(), 0);
}

TEST_F(HintPromptTest, ATapOnTheBubbleAsksForTheHintAndNeverReachesThePicture) {
  struct Case {
    const char* name;
    int hints;
    const char* event;  // what the tap logs as the hint button's action
    bool hintShown;
  };
  for (const Case c : {Case{"hints left", 2, "Game_ShowHint", true},
                       Case{"no hints left", 0, "Game_Btn_WatchAdsGetHint_Click", false}}) {
    SCOPED_TRACE(c.name);
    Fresh();
    PlayFlow(3, 300);
    User::Data().hintAcquired = c.hints;
    WrongTap();
    WrongTap();
    WrongTap();
    t->Seconds(0.5);  // popped in
    ASSERT_TRUE(Prompt().isShowing);
    const Engine::Vec2 bubble = Prompt()
                                    .GetGameObject()
                                    .Find("Bubble/Body")
                                    ->GetComponent<Engine::RectTransform>()
                                    ->ScreenRect()
                                    .Center();
    HiddenObject* found = nullptr;
    // Asked directly, the ruler calls this point a wrong tap, so without the bubble in the way the
    // tap would cost time.
    ASSERT_EQ(ruler->GetItemUnderFinger(bubble, found), FindDifferenceGameRuler::TapResult::Wrong)
        << "the bubble lies over the picture";
    Sent();
    const float before = ruler->TimeLeftSec();
    Tap(bubble);
    // The tap itself runs two frames, about 0.03 s, hence the 0.1 s allowance.
    EXPECT_GT(ruler->TimeLeftSec(), before - 0.1f) << "no penalty";
    const std::vector<std::string> names = SentNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Game_WrongObject_ScreenClick"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), c.event), 1);
    EXPECT_EQ(ruler->CurrentHintingItem() != nullptr, c.hintShown);
  }
}

TEST_F(HintPromptTest, OnceTheBubbleHasGoneItsPlaceIsPictureAgain) {
  PlayFlow(3, 300);
  WrongTap();
  WrongTap();
  WrongTap();
  t->Seconds(0.5);
  ASSERT_TRUE(Prompt().isShowing);
  const Engine::Vec2 bubble = Prompt()
                                  .GetGameObject()
                                  .Find("Bubble/Body")
                                  ->GetComponent<Engine::RectTransform>()
                                  ->ScreenRect()
                                  .Center();
  UntilHidden();
  t->Seconds(0.5);  // popped out
  const float before = ruler->TimeLeftSec();
  Tap(bubble);
  EXPECT_NEAR(ruler->TimeLeftSec(), before - FindDifferenceGameRuler::kWrongTapPenalty, 0.1f);
}

TEST_F(HintPromptTest, StandsStillWhenTheRoundIsNotPlaying) {
  PlayFlow(3, 300, {1, 2, 3});
  t->Seconds(2);
  ruler->DebugWin();
  ASSERT_EQ(ruler->GetGameState(), GameState::Win);
  // Read after the win: a timer still running would differ by 3 s at the end.
  const float timer = Prompt().timerGetHintPrompt;
  Prompt().wrongCount = 5;  // would bring it at once while playing
  t->Seconds(3);
  EXPECT_FALSE(Prompt().isShowing);
  EXPECT_FLOAT_EQ(Prompt().timerGetHintPrompt, timer);
}

TEST_F(HintPromptTest, TheFloatingPromptCountsDownItsRingAndSwitchesItselfOff) {
  PlayFlow(3, 300);
  Engine::GameObject& canvas = controller->Canvas()->GetGameObject();
  Engine::GameObject& made = t->world.Instantiate(
      [](Engine::GameObject& root) {
        QuarvFindDifference::Gameplay::BuildFloatingGetHintPrompt(root);
      },
      &canvas);
  auto* floating = made.GetComponent<FloatingGetHintPrompt>();
  ASSERT_NE(floating, nullptr);
  t->Frames(1);
  EXPECT_FLOAT_EQ(floating->showInterval, 15) << "the remote default";
  EXPECT_FALSE(floating->promptObject->ActiveSelf()) << "hidden until it shows";
  floating->stayTime = 1;
  Sent();
  floating->OnWrongTap();
  floating->OnWrongTap();
  floating->OnWrongTap();
  t->Frames(1);
  ASSERT_TRUE(floating->isShowing);
  EXPECT_TRUE(floating->promptObject->ActiveSelf());
  EXPECT_TRUE(floating->getHintButton->interactable);
  EXPECT_EQ(PromptEvents(), 1);
  t->Seconds(0.5);
  const float fill = floating->timeCountdownRadial->GetFillAmount();
  // After 30 frames a 1 s ring stands near 0.4 at one frame per step and near 0.7 at two; the
  // bounds admit both.
  EXPECT_GT(fill, 0.2f);
  EXPECT_LT(fill, 0.9f) << "the ring empties while it stays";
  t->Seconds(1.5);  // the rest of its stay, then at least part of the hide
  EXPECT_FALSE(floating->getHintButton->interactable);
  EXPECT_EQ(floating->wrongCount, 0);
  t->Seconds(0.6);  // the hide animation's time
  EXPECT_FALSE(floating->isShowing);
  EXPECT_FALSE(floating->promptObject->ActiveSelf());

  // Hide ends a showing at its next step.
  floating->Show();
  t->Frames(2);
  ASSERT_TRUE(floating->isShowing);
  // Only about 0.63 s pass from Show to the last check, less than the 1 s stay, so the prompt
  // can't have run out by itself.
  floating->Hide();
  t->Seconds(0.6);
  EXPECT_FALSE(floating->isShowing);
}

}  // namespace
}  // namespace Testing
