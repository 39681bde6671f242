// The accessibility options on the game screen and the pop-ups over it: the left-handed layout
// mirrors the thumb's buttons, larger text still fits every box, reduce motion changes how the
// round looks and never its timings, and pop-ups fade instead of popping.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "engine/ui/Text.h"
#include "menus/AccessibilityOptions.h"
#include "menus/SettingPopupController.h"
#include "round/DragGuide.h"
#include "round/FoundRing.h"
#include "round/RoundTemplates.h"
#include "screenstack/SceneDefaultAnimation.h"

using QuarvFindDifference::Gameplay::GameState;
using QuarvFindDifference::Gameplay::LoseController;

namespace Testing {
namespace {

// Tests act on a live screen: PlayFlow builds it, Option changes a setting under it, and RectOf
// and Texts read back what is laid out. An option written to the store before PlayFlow tests a
// screen built with it; one changed through Option tests a screen that is already up.
class AccessibilityTest : public GameFlowTest {
 protected:
  // The two frames run before the caller reads anything, so rects and fitted sizes are compared
  // after the switch and not halfway through it.
  void Option(const char* key, bool on) {
    store->SetInt(key, on ? 1 : 0);
    t->Frames(2);
  }
  // The first rect with the name wins, so names looked up here should be unique on the screen. A
  // missing name records a failure but does not stop the test, which goes on with an empty rect.
  Engine::RectF RectOf(const std::string& name) {
    for (auto* rect : controller->GetGameObject().GetComponentsInChildren<Engine::RectTransform>())
      if (rect->GetGameObject().Name() == name) return rect->ScreenRect();
    ADD_FAILURE() << "no " << name;
    return {};
  }
  // Every text shown on `root` that has something to say.
  static std::vector<Engine::Text*> Texts(Engine::GameObject& root) {
    std::vector<Engine::Text*> texts;
    // Empty texts are left out because they would pass any fitting check and pad the counts. The
    // pointers stay owned by their objects and are good only while that screen lives.
    for (Engine::Text* text : root.GetComponentsInChildren<Engine::Text>())
      if (!text->GetText().empty()) texts.push_back(text);
    return texts;
  }
};

TEST_F(AccessibilityTest, TheLeftHandedLayoutMirrorsTheThumbButtons) {
  // Set before the screen is built, as a restart finds it in the store.
  store->SetInt(AccessibilityOptions::PREF_LEFT_HANDED, 1);
  PlayFlow(3, 100, {1, 2, 3});
  // Must equal the screen width that PlayFlow passes to Play, as the mirror sum below depends on
  // it.
  const float width = 540;
  std::map<std::string, Engine::RectF> left;
  for (const char* name : {"HomeButton", "SettingButton", "HintButton", "LevelName"})
    left[name] = RectOf(name);
  EXPECT_GT(left["HomeButton"].x, width / 2) << "home moves to the right";
  EXPECT_LT(left["HintButton"].x, width / 2) << "the hint comes under a left thumb";

  Option(AccessibilityOptions::PREF_LEFT_HANDED, false);  // applied at once
  for (const auto& [name, mirrored] : left) {
    SCOPED_TRACE(name);
    const Engine::RectF right = RectOf(name);
    // Mirroring swaps the gaps at the two sides. A button 60 wide at x 470 leaves 540 - 470 - 60 =
    // 10 on its right, so its usual place is x 10. Height and width must not change.
    EXPECT_NEAR(right.x, width - mirrored.x - mirrored.w, 1);
    EXPECT_NEAR(right.y, mirrored.y, 0.5);
    EXPECT_NEAR(right.w, mirrored.w, 0.5);
  }
  EXPECT_LT(RectOf("HomeButton").x, width / 2) << "off is the layout as it always was";
}

TEST_F(AccessibilityTest, LargerTextGrowsWhereItFitsAndEveryTextStillFits) {
  PlayFlow(3, 2, {1, 2, 3});
  // The round has only 2 seconds, so half a second after its end the loss has been declared and
  // Settle can wait for the pop-up.
  t->Seconds(2.5);  // lost: the lose pop-up over the game screen
  Settle();
  auto* lose = TopAs<LoseController>();
  ASSERT_NE(lose, nullptr);
  std::vector<Engine::GameObject*> roots{&controller->GetGameObject(), &lose->GetGameObject()};

  // Keyed by the text objects themselves, so both screens have to stay open until the last
  // comparison.
  std::map<Engine::Text*, std::pair<float, bool>> before;  // fitted size, fits
  for (Engine::GameObject* root : roots)
    for (Engine::Text* text : Texts(*root))
      before[text] = {text->FittedSize(), text->Layout().fits};
  // Guards against a pass on nothing: with few or no texts collected, the loops below would prove
  // little.
  ASSERT_GT(before.size(), 8u);

  Option(AccessibilityOptions::PREF_LARGER_TEXT, true);
  int grown = 0;
  for (auto& [text, was] : before) {
    SCOPED_TRACE(text->GetText());
    const float size = text->FittedSize();
    EXPECT_GE(size, was.first - 0.01f) << "never smaller than before";
    // The scale is an upper limit and not a promise. A text in a tight box may keep its old size,
    // and the half unit leaves room for rounding in the fitting.
    EXPECT_LE(size, was.first * AccessibilityOptions::kLargerTextScale + 0.5f);
    // A text that already overflowed at the usual size is not held to fitting at the larger one.
    if (was.second) {
      EXPECT_TRUE(text->Layout().fits);
    }
    if (size > was.first * 1.2f) ++grown;
  }
  // Counts only texts that grew by more than a fifth. The division drops the remainder: with 10
  // texts the limit is 3, so at least 4 must have grown.
  EXPECT_GT(grown, static_cast<int>(before.size()) / 3) << "most texts have room to grow";

  Option(AccessibilityOptions::PREF_LARGER_TEXT, false);
  // Switching back has to restore each size, which fails if the scale is applied on top of an
  // already scaled value.
  for (auto& [text, was] : before) EXPECT_NEAR(text->FittedSize(), was.first, 0.01f);
}

TEST_F(AccessibilityTest, TheSettingsPopupsTextsFitWithLargerText) {
  store->SetInt(AccessibilityOptions::PREF_LARGER_TEXT, 1);
  PlayFlow(3, 100, {1, 2, 3});
  controller->OnSettingBtn();
  Settle();
  auto* settings = TopAs<SettingPopupController>();
  ASSERT_NE(settings, nullptr);
  // Goes through both pages of the one open pop-up, with two frames after each change so that the
  // new page is laid out before it is measured.
  for (bool options : {false, true}) {
    settings->ShowAccessibility(options);
    t->Frames(2);
    for (Engine::Text* text : Texts(settings->GetGameObject())) {
      SCOPED_TRACE(text->GetText());
      EXPECT_TRUE(text->Layout().fits);
      // Fitting the box is not enough: a word split over two lines fails as well.
      EXPECT_FALSE(text->Layout().brokeWord);
    }
  }
}

TEST_F(AccessibilityTest, ReduceMotionLeavesTheRoundsTimingsUnchanged) {
  struct Outcome {
    float afterWrongTap;
    GameState justBeforeLanding, justAfterLanding;
  };
  // Plays the same round from a fresh start and returns its timings. The option is stored after
  // Fresh and before PlayFlow, so the screen is built with it.
  auto play = [this](bool still) {
    Fresh();
    store->SetInt(AccessibilityOptions::PREF_REDUCE_MOTION, still ? 1 : 0);
    PlayFlow(2, 100, {1, 2, 2});
    Outcome outcome{};
    Tap(OnScreen(3, 2));  // no difference there
    outcome.afterWrongTap = ruler->TimeLeftSec();
    Find(0);
    Find(1);
    // Stops 0.1 seconds before the last star lands. The 0.2 seconds that follow end 0.1 after it,
    // so the win is pinned to a narrow window around the landing.
    t->Seconds(FindDifferenceGameRuler::kStarFlightSeconds - 0.1);
    outcome.justBeforeLanding = ruler->GetGameState();
    t->Seconds(0.2);
    outcome.justAfterLanding = ruler->GetGameState();
    return outcome;
  };
  const Outcome moving = play(false), still = play(true);
  EXPECT_NEAR(still.afterWrongTap, moving.afterWrongTap, 0.05);
  // The round began with 100 seconds, so more than 29 must be gone right after the wrong tap.
  EXPECT_LT(still.afterWrongTap, 71);  // the penalty applies
  for (const Outcome& o : {moving, still}) {
    EXPECT_EQ(o.justBeforeLanding, GameState::Playing);
    EXPECT_EQ(o.justAfterLanding, GameState::Win);
  }
}

TEST_F(AccessibilityTest, HighContrastMarksAreThickerWithADarkRim) {
  using QuarvFindDifference::Common::FoundRing;
  struct Look {
    float ringStroke, ringOutline;
    Engine::Color ringEdge;
    int wrongRims;
    float wrongSize;
    bool handRim;
    float handScale;
  };
  // Builds a fresh round with the option on or off and measures the three kinds of mark in it:
  // found ring, wrong mark and hint hand.
  auto look = [this](bool bold) {
    Fresh();
    store->SetInt(AccessibilityOptions::PREF_HIGH_CONTRAST, bold ? 1 : 0);
    PlayFlow(3, 100, {1, 2, 3});
    Look l{};
    const FoundRing::StrokeLook ring = FoundRing::Look(1920, {1, 1, 1, 1});
    l.ringStroke = ring.stroke;
    // Only the part of the outline beyond the stroke is kept, so a thicker stroke alone cannot
    // pass for a thicker rim.
    l.ringOutline = ring.outline - ring.stroke;
    l.ringEdge = ring.edge;
    Engine::GameObject& mark = t->world.Instantiate(BuildWrongMark);
    for (const auto& child : mark.Children()) l.wrongRims += child->Name() == "Rim" ? 1 : 0;
    l.wrongSize = mark.GetComponent<Engine::RectTransform>()->sizeDelta.x;
    // The hand's guide is read only after a hint has been shown and a frame has run.
    EXPECT_TRUE(ruler->ShowHint());
    t->Frames(1);
    DragGuide* guide = ruler->dragGuide.Get();
    l.handRim = guide->outline->ActiveInHierarchy();
    l.handScale = guide->GetTransform().LocalScale().x;
    return l;
  };
  const Look usual = look(false), bold = look(true);
  EXPECT_GE(bold.ringStroke, usual.ringStroke * 1.5f);
  EXPECT_GT(bold.ringOutline, usual.ringOutline);
  // The three channels add up to 0 for black and 3 for white, so below 0.5 is nearly black and
  // above 2.5 nearly white.
  EXPECT_LT(bold.ringEdge.r + bold.ringEdge.g + bold.ringEdge.b, 0.5f) << "a dark outline";
  EXPECT_GT(usual.ringEdge.r + usual.ringEdge.g + usual.ringEdge.b, 2.5f) << "white as before";
  EXPECT_EQ(usual.wrongRims, 0);
  EXPECT_EQ(bold.wrongRims, 8);
  EXPECT_GT(bold.wrongSize, usual.wrongSize);
  EXPECT_FALSE(usual.handRim);
  EXPECT_TRUE(bold.handRim);
  EXPECT_GT(bold.handScale, usual.handScale);
}

TEST_F(AccessibilityTest, PopupsFadeWithReduceMotion) {
  using Animation = Ovix::View::SceneDefaultAnimation;
  // Each pass checks both ways of setting the option: stored before the screen exists, then
  // flipped with the pop-up open. With false first, the pop-up arrives by Scale and must change to
  // Fade.
  for (bool still : {false, true}) {
    SCOPED_TRACE(still);
    Fresh();
    store->SetInt(AccessibilityOptions::PREF_REDUCE_MOTION, still ? 1 : 0);
    PlayFlow(3, 100, {1, 2, 3});
    controller->OnSettingBtn();
    Settle();
    auto* settings = TopAs<SettingPopupController>();
    ASSERT_NE(settings, nullptr);
    auto* animation = dynamic_cast<Animation*>(settings->Animation.Get());
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->m_AnimationType,
              still ? Animation::AnimationType::Fade : Animation::AnimationType::Scale);
    // Switched while the pop-up is open: it leaves by the new rule.
    Option(AccessibilityOptions::PREF_REDUCE_MOTION, !still);
    EXPECT_EQ(animation->m_AnimationType,
              still ? Animation::AnimationType::Scale : Animation::AnimationType::Fade);
  }
}

}  // namespace
}  // namespace Testing
