/*
 * Checks show and hide animations by stepping a virtual clock and reading alpha, scale and
 * position at chosen moments. An MgObject passes Show and Hide on to the animation components
 * beside it, and the AnimTime of its anim base is what a caller waits for before the next step.
 * Fades and moves run on real time and scales on game time, so a paused game holds up the scales
 * alone. Objects are built inside Instantiate; a test then calls Show and reads the values at once
 * or after whole frames.
 */
#include <gtest/gtest.h>

#include "RoundTestWorld.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menus/AccessibilityOptions.h"
#include "round/MgAnimFade.h"
#include "round/MgAnimLink.h"
#include "round/MgAnimMove.h"
#include "round/MgAnimScale.h"
#include "round/MgObject.h"
#include "round/MgWorldMove.h"
#include "round/RoundTemplates.h"

using namespace Engine;

namespace {

float Alpha(const GameObject& o) {
  return o.GetComponent<CanvasGroup>()->alpha;
}
float Scale(const GameObject& o) {
  return o.GetTransform().LocalScale().x;
}

// Starts at alpha 0 so that a show has something to do. The linear ease puts the scale at about
// 0.5 at half time, well inside the 0.2 to 0.8 the first test allows.
GameObject& FadeAndScale(RoundTestWorld& t) {
  return t.world.Instantiate([](GameObject& o) {
    EnsureRectTransform(o);
    o.AddComponent<CanvasGroup>().alpha = 0;
    o.AddComponent<MgAnimFade>();
    o.AddComponent<MgAnimScale>().showEaseType = Ease::Linear;
    o.AddComponent<MgObject>();
  });
}

TEST(RoundMgObject, FadeAndScaleShowTogetherInHalfASecond) {
  RoundTestWorld t;
  GameObject& o = FadeAndScale(t);
  auto* mg = o.GetComponent<MgObject>();
  ASSERT_EQ(mg->m_AnimList.size(), 2u);
  EXPECT_EQ(Scale(o), 0);  // a scaling object starts invisible
  mg->Show(false);
  t.Seconds(0.25);
  EXPECT_GT(Alpha(o), 0.2f);
  EXPECT_LT(Alpha(o), 0.8f);
  EXPECT_GT(Scale(o), 0.2f);
  EXPECT_LT(Scale(o), 0.8f);
  t.Seconds(0.25);
  EXPECT_FLOAT_EQ(Alpha(o), 1);
  EXPECT_FLOAT_EQ(Scale(o), 1);
  EXPECT_FLOAT_EQ(mg->GetAnimBase()->AnimTime(), MgAnimBase::ANIM_TIME);

  mg->Hide(true);
  EXPECT_EQ(Alpha(o), 0);
  EXPECT_EQ(Scale(o), 0);
  mg->ToggleShow(true);
  t.Seconds(0.5);
  EXPECT_FLOAT_EQ(Alpha(o), 1);
}

TEST(RoundMgObject, WithoutAnimationsThereIsNoAnimBase) {
  RoundTestWorld t;
  auto* mg = t.world.Instantiate([](GameObject& o) { o.AddComponent<MgObject>(); })
                 .GetComponent<MgObject>();
  EXPECT_EQ(mg->GetAnimBase(), nullptr);
  mg->Show(false);  // nothing to run, nothing breaks
}

// What the round does with a wrong mark: show, wait its time, hide, wait again, destroy.
class WrongMarkRunner : public Component {
 public:
  Ref<GameObject> mark;
  // The mark must be set before this starts. The wait is read once up front, because the mark may
  // be gone after either co_await; from there on it is reached through the Ref, which is empty
  // once the object is destroyed. Without an animation the wait falls back to ANIM_TIME.
  Coroutine Run() {
    auto* mg = mark->GetComponent<MgObject>();
    mg->Show(false);
    const float wait = mg->GetAnimBase() ? mg->GetAnimBase()->AnimTime() : MgAnimBase::ANIM_TIME;
    co_await WaitSeconds(wait);
    if (GameObject* m = mark.Get()) m->GetComponent<MgObject>()->Hide(false);
    co_await WaitSeconds(wait);
    if (GameObject* m = mark.Get()) GetWorld().Destroy(m);
  }
};

TEST(RoundMgObject, WrongMarkShowsAndHidesOnItsCustomTime) {
  RoundTestWorld t;
  GameObject& mark = t.world.Instantiate(BuildWrongMark);
  Ref<GameObject> ref(mark);
  EXPECT_FLOAT_EQ(mark.GetComponent<MgObject>()->GetAnimBase()->AnimTime(), 0.2f);
  auto& runner = t.world.CreateObject("Runner").AddComponent<WrongMarkRunner>();
  runner.mark = ref;
  t.Frames(1);
  runner.StartCoroutine(runner.Run());
  t.Seconds(0.1);
  EXPECT_GT(Alpha(mark), 0);
  EXPECT_LT(Alpha(mark), 1);
  t.Seconds(0.1);
  EXPECT_FLOAT_EQ(Alpha(mark), 1);  // fully shown at 0.2 s
  EXPECT_NEAR(Scale(mark), 1, 1e-4);
  // Counted in frames, the show ends at 12, the next check falls at 18, the mark is still there at
  // 23 and has to be gone at 26; 0.4 s is frame 24.
  t.Seconds(0.1);
  EXPECT_LT(Alpha(mark), 1);  // hiding
  t.Frames(5);
  EXPECT_TRUE(ref);
  t.Frames(3);        // a frame's slack: 0.2f is a shade above 0.2
  EXPECT_FALSE(ref);  // destroyed when the hide ends, 0.4 s after it appeared
}

TEST(RoundMgObject, FadeAndMoveRunOnRealTimeScaleOnGameTime) {
  RoundTestWorld t;
  GameObject& o = FadeAndScale(t);
  auto& move = o.AddComponent<MgAnimMove>();
  move.startPos = {0, -200};
  move.endPos = {0, 50};
  GameObject& world = t.world.Instantiate([](GameObject& w) {
    auto& m = w.AddComponent<MgWorldMove>();
    m.startPos = {1, 1};
    m.endPos = {4, 2};
  });
  // Stops game time before anything is shown. The fade and both moves still finish within 0.5 s
  // while the scale stays at 0; at a time scale of 2 the scale then needs only 0.25 s for its half
  // second.
  t.world.GetTime().SetTimeScale(0);
  o.GetComponent<MgObject>()->Show(false);
  move.Show(false);
  EXPECT_EQ(o.GetComponent<RectTransform>()->anchoredPosition, (Vec2{0, -200}));
  world.GetComponent<MgWorldMove>()->Show(false);
  EXPECT_EQ(world.GetTransform().Position(), (Vec3{1, 1, 0}));
  t.Seconds(0.5);
  EXPECT_FLOAT_EQ(Alpha(o), 1);
  EXPECT_EQ(o.GetComponent<RectTransform>()->anchoredPosition, (Vec2{0, 50}));
  EXPECT_EQ(world.GetTransform().LocalPosition(), (Vec3{4, 2, 0}));
  EXPECT_EQ(Scale(o), 0);  // paused with the game

  t.world.GetTime().SetTimeScale(2);
  t.Seconds(0.25);
  EXPECT_FLOAT_EQ(Scale(o), 1);  // twice as fast
}

TEST(RoundMgObject, ImmediateMovesLandOnTheNextUpdate) {
  RoundTestWorld t;
  GameObject& o = t.world.Instantiate([](GameObject& g) {
    EnsureRectTransform(g);
    auto& m = g.AddComponent<MgAnimMove>();
    m.startPos = {0, 0};
    m.endPos = {10, 20};
  });
  // Checked after one frame, unlike the immediate fades and scales, which are checked straight
  // after the call.
  o.GetComponent<MgAnimMove>()->Show(true);
  t.Frames(1);
  EXPECT_EQ(o.GetComponent<RectTransform>()->anchoredPosition, (Vec2{10, 20}));
}

TEST(RoundMgObject, HideOnAwakeStartsHidden) {
  RoundTestWorld t;
  GameObject& o = t.world.Instantiate([](GameObject& g) {
    g.AddComponent<CanvasGroup>();
    g.AddComponent<MgAnimFade>().hideOnAwake = true;
  });
  EXPECT_EQ(Alpha(o), 0);
}

TEST(RoundMgObject, LinkPassesImmediatelyOnAndSurvivesALoop) {
  RoundTestWorld t;
  MgObject* linked = nullptr;
  MgObject* driver = nullptr;
  t.world.Instantiate([&](GameObject& root) {
    GameObject& a = root.CreateChild("Linked");
    a.AddComponent<CanvasGroup>().alpha = 0;
    a.AddComponent<MgAnimFade>();
    linked = &a.AddComponent<MgObject>();
    GameObject& b = root.CreateChild("Driver");
    auto& link = b.AddComponent<MgAnimLink>();
    driver = &b.AddComponent<MgObject>();
    link.linkedObjects = {linked, driver};  // the second points back at itself
  });
  // The driver is in its own list, so Show comes back to it while it is still running; the call
  // has to end all the same. No frame is stepped before the check, so alpha 1 proves that
  // immediate was passed on to the linked fade.
  driver->Show(true);
  EXPECT_EQ(Alpha(linked->GetGameObject()), 1);
  driver->Hide(true);
  EXPECT_EQ(Alpha(linked->GetGameObject()), 0);
}

}  // namespace

namespace {

// With reduce motion on, what pops or travels lands at once while a fade still fades, and the
// time callers wait for (AnimTime) stays the same.
TEST(RoundMgObject, ReduceMotionLandsScalesAndMovesAtOnceAndKeepsTheirTime) {
  Engine::SettingsStore store;
  // The store is local to the test, so the last line clears it as the current one before it goes
  // out of scope.
  store.MakeCurrent();
  store.SetInt(AccessibilityOptions::PREF_REDUCE_MOTION, 1);
  RoundTestWorld t;
  GameObject& o = FadeAndScale(t);
  auto* mg = o.GetComponent<MgObject>();
  mg->Show(false);
  t.Frames(2);
  EXPECT_FLOAT_EQ(Scale(o), 1) << "no pop";
  // Two frames are 0.033 s of a 0.5 s fade, so alpha has barely begun to rise, whereas the scale
  // is already at its end.
  EXPECT_LT(Alpha(o), 0.5f) << "the fade still fades";
  EXPECT_FLOAT_EQ(mg->GetAnimBase()->AnimTime(), MgAnimBase::ANIM_TIME);

  GameObject& moving = t.world.Instantiate([](GameObject& root) {
    EnsureRectTransform(root);
    auto& move = root.AddComponent<MgAnimMove>();
    move.startPos = {0, 0};
    move.endPos = {300, 0};
    root.AddComponent<MgObject>();
  });
  moving.GetComponent<MgObject>()->Show(false);
  t.Frames(2);
  EXPECT_FLOAT_EQ(moving.GetComponent<RectTransform>()->anchoredPosition.x, 300) << "no slide";
  Engine::SettingsStore::ClearCurrent();
}

}  // namespace
