// Transition animations: start poses and motion per type, the clip-driven kind and the
// durations they take.
#include "StackFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "screenstack/SceneLegacyAnimation.h"

namespace ScreenStackTesting {
namespace {

using Ovix::View::Manager;
using Type = Ovix::View::SceneDefaultAnimation::AnimationType;

class TransitionTest : public StackTest {
 protected:
  TransitionTest() { Screen("A"); }
  Engine::GameObject& Panel(const std::string& name) {
    return *Probe(name)->Canvas()->GetGameObject().Find("Panel");
  }
};

TEST_F(TransitionTest, EachTypeStartsFromItsPoseAndEndsInPlace) {
  struct Case {
    Type type;
    Engine::Vec2 startPosition;
    float startAlpha;
    float startScale;
  };
  // The canvas is 1080 x 1920 units without a graphics service (the fallback screen).
  const Case cases[] = {
      {Type::None, {0, 0}, 1, 1},
      {Type::Fade, {0, 0}, 0, 1},
      {Type::Scale, {0, 0}, 1, 0},
      {Type::SlideFromBottom, {0, -1920}, 1, 1},
      {Type::SlideFromTop, {0, 1920}, 1, 1},
      {Type::SlideFromLeft, {-1080, 0}, 1, 1},
      {Type::SlideFromRight, {1080, 0}, 1, 1},
  };
  StartOn("A");
  for (const Case& c : cases) {
    const std::string name = "T" + std::to_string(static_cast<int>(c.type));
    Screen(name, {.animation = c.type});
    Manager::Add(name);
    Steps(2);  // registered, then its first frame put it in its start pose
    Engine::GameObject& panel = Panel(name);
    auto& rect = *panel.GetComponent<Engine::RectTransform>();
    auto* group = panel.GetComponent<Engine::CanvasGroup>();
    SCOPED_TRACE(name);
    EXPECT_EQ(rect.anchoredPosition.x, c.startPosition.x);
    EXPECT_EQ(rect.anchoredPosition.y, c.startPosition.y);
    EXPECT_EQ(group ? group->alpha : 1.f, c.startAlpha);
    EXPECT_EQ(panel.GetTransform().LocalScale().x, c.startScale);
    Steps(2 + 18);  // the rest of the wait, then 0.283 s
    EXPECT_EQ(journal->back(), name + ":OnShown");
    // easeInOutExpo has no end-point special case: it stops 1/2048 short of its end.
    constexpr float kExpoShort = 1.f / 2048;
    EXPECT_NEAR(rect.anchoredPosition.x, 0, 1080 * kExpoShort + 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition.y, 0, 1920 * kExpoShort + 1e-3f);
    EXPECT_NEAR(group ? group->alpha : 1.f, 1.f, kExpoShort + 1e-6f);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.f, kExpoShort + 1e-6f);
  }
}

TEST_F(TransitionTest, SideSlidesKeepTheVerticalPositionAndHideBackOut) {
  Screen("R", {.animation = Type::SlideFromRight, .panelY = 75});
  StartOn("A");
  Manager::Add("R");
  Steps(1);
  auto& rect = *Panel("R").GetComponent<Engine::RectTransform>();
  EXPECT_EQ(rect.anchoredPosition.x, 1080);
  EXPECT_EQ(rect.anchoredPosition.y, 75);
  Steps(30);
  EXPECT_EQ(rect.anchoredPosition.y, 75);
  Manager::Close();
  Steps(3 + 9);  // the wait, then about half of the hide
  EXPECT_GT(rect.anchoredPosition.x, 0);
  EXPECT_LT(rect.anchoredPosition.x, 1080);
  EXPECT_EQ(rect.anchoredPosition.y, 75);
}

TEST_F(TransitionTest, ShowTakesTheSetDurationOrTheDefaultWhenNotPositive) {
  struct Case {
    float setting;
    int frames;  // from the start of the show to OnShown
  };
  StartOn("A");
  for (const Case c : {Case{0.5f, 30}, Case{0, 17}, Case{-1, 17}}) {
    SCOPED_TRACE(c.setting);
    Manager::SetSceneAnimationDuration(c.setting);
    const std::string name = "D" + std::to_string(c.frames) + std::to_string(c.setting);
    Screen(name, {.animation = Type::Fade});
    Manager::Add(name);
    Steps(4);  // the load frame is the first of the four-step wait; the show starts in the 4th
    journal->clear();
    int frames = 0;
    while (journal->empty() && frames < 100) {
      world.Step();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    Manager::Close();
    Steps(60);
  }
}

class LegacyTest : public StackTest {
 protected:
  LegacyTest() {
    Screen("A");
    world.RegisterScene("L", [this](Engine::Scene& scene) {
      Engine::GameObject& root = scene.CreateObject("LRoot");
      auto& controller = root.AddComponent<ProbeController>();
      controller.name = "L";
      controller.journal = journal;
      root.CreateChild("Canvas").AddComponent<Engine::Canvas>();
      Engine::GameObject& panel = root.Find("Canvas")->CreateChild("Panel");
      Engine::EnsureRectTransform(panel);
      auto& player = panel.AddComponent<Engine::AnimationPlayer>();
      using Engine::AnimatedProperty;
      player.AddClip(Engine::AnimationClip::Builder("Show")
                         .Key(AnimatedProperty::ScaleX, 0, 0)
                         .Key(AnimatedProperty::ScaleX, 1, 1)
                         .Build());
      player.AddClip(Engine::AnimationClip::Builder("Hide")
                         .Key(AnimatedProperty::ScaleX, 0, 1)
                         .Key(AnimatedProperty::ScaleX, 2, 0)
                         .Build());
      auto& animation = panel.AddComponent<Ovix::View::SceneLegacyAnimation>();
      animation.m_Controller = &controller;
      controller.Animation = &animation;
    });
  }
  Engine::Transform& PanelTransform() {
    return Probe("L")->Canvas()->GetGameObject().Find("Panel")->GetTransform();
  }
};

TEST_F(LegacyTest, ClipsPlayInTheScreenDurationAndReportOneStepAfterTheirLastPose) {
  StartOn("A");
  Manager::SetSceneAnimationDuration(0.25f);  // 15 frames; clips are read when the screen wakes
  Manager::Add("L");
  Steps(2);
  EXPECT_EQ(PanelTransform().LocalScale().x, 0) << "first pose of the show clip";
  Steps(1);  // the fourth step starts the clip and advances it by one frame
  Steps(14);
  EXPECT_LT(PanelTransform().LocalScale().x, 1);
  EXPECT_TRUE(journal->back() == "L:OnActive:none");
  Steps(1);
  EXPECT_FLOAT_EQ(PanelTransform().LocalScale().x, 1) << "last pose";
  EXPECT_EQ(journal->back(), "L:OnActive:none") << "reported one step later";
  Steps(1);
  EXPECT_EQ(journal->back(), "L:OnShown");

  journal->clear();
  Manager::Close();
  Steps(3 + 15);  // the hide clip is 2 s long but plays in 0.25 s too
  EXPECT_FLOAT_EQ(PanelTransform().LocalScale().x, 0);
  EXPECT_TRUE(journal->empty());
  Steps(1);
  EXPECT_EQ(*journal, (Journal{"L:OnHidden", "A:OnReFocus"}));
}

TEST_F(LegacyTest, WithoutAPositiveDurationTheClipsKeepTheirOwnSpeed) {
  StartOn("A");
  Manager::SetSceneAnimationDuration(0);
  Manager::Add("L");
  Steps(4 + 59);  // the show clip lasts one second
  EXPECT_EQ(journal->back(), "L:OnActive:none");
  Steps(2);
  EXPECT_EQ(journal->back(), "L:OnShown");
}

}  // namespace
}  // namespace ScreenStackTesting
