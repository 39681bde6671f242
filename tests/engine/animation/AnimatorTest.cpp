/*
 * Runs an Animator, a set of named states that each play a clip, through frames of a quarter
 * second. A state plays until its clip ends, then the handlers are told, and after that the
 * animator goes on to the next state or stops on the last pose. The tests read the rotation of the
 * object as a clock for the current clip and record the ended states by name. They cover both the
 * normal hand-over and the cases in which a handler, a missing state or a clip without length
 * interferes.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationTestKit.h"

namespace Engine {
namespace {

using Testing::Logged;
using P = AnimatedProperty;

// Rotation reads the clip time in degrees x 100 for every clip below.
AnimationClipPtr Ramp(const char* name, float length, bool loop = false) {
  // The last value is the length times 100, so the rotation rises by 25 per frame at normal speed
  // whatever the length. A length of 0 puts both keys at time 0 and gives a state that ends at
  // once.
  return AnimationClip::Builder(name)
      .Key(P::Rotation, 0, 0)
      .Key(P::Rotation, length, length * 100)
      .Loop(loop)
      .BuildShared();
}

// Quarter-second frames. "Idle" loops over 1 s; "Shake" is a one-shot of 0.6 s going on to Idle.
class AnimatorTest : public Testing::AnimationWorldTest {
 protected:
  // The object is inactive while the states are added, so they are all present when it goes live
  // and the default state is chosen. The final step leaves Idle at 0.25 s, a rotation of 25. After
  // the name and the clip, a state takes its speed and then the state to follow.
  AnimatorTest() : AnimationWorldTest(0.25) {
    object = &world.CreateObject("Prompt");
    object->SetActive(false);
    animator = &object->AddComponent<Animator>();
    animator->AddState({"Idle", Ramp("Idle", 1, true)});
    animator->AddState({"Shake", Ramp("Shake", 0.6f), 1, "Idle"});
    animator->AddState({"Pop", Ramp("Pop", 0.5f)});
    animator->onStateEnded.Add([this](const std::string& s) { ended.push_back(s); });
    object->SetActive(true);
    Steps(1);
  }
  float Rotation() const { return object->GetTransform().LocalRotation(); }

  GameObject* object;
  Animator* animator;
  std::vector<std::string> ended;
};

TEST_F(AnimatorTest, PlaysTheFirstStateWhenItBecomesLiveAndAgainEachTime) {
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FLOAT_EQ(Rotation(), 25);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FLOAT_EQ(Rotation(), 0);
  EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0);

  // While this was unset, the first state added was the default. The change takes effect the next
  // time the object becomes active.
  animator->defaultState = "Pop";
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(animator->IsInState("Pop"));
}

TEST_F(AnimatorTest, PlayStartsAStateFromItsBeginningEvenWhenAlreadyInIt) {
  ASSERT_TRUE(animator->Play("Shake"));
  Steps(2);
  ASSERT_FLOAT_EQ(Rotation(), 50);
  ASSERT_TRUE(animator->Play("Shake"));
  EXPECT_FLOAT_EQ(Rotation(), 0);
  const AnimatorStateInfo info = animator->CurrentState();
  EXPECT_EQ(info.name, "Shake");
  EXPECT_FLOAT_EQ(info.normalizedTime, 0);
  EXPECT_FLOAT_EQ(info.length, 0.6f);
  EXPECT_FALSE(info.loop);
  EXPECT_TRUE(info.playing);
  Steps(1);
  EXPECT_FLOAT_EQ(Rotation(), 25);
}

TEST_F(AnimatorTest, PlayCanStartPartWayThrough) {
  // The second argument is a fraction of the length, not seconds: half of 0.5 s is 0.25 s, a
  // rotation of 25.
  animator->Play("Pop", 0.5f);
  EXPECT_FLOAT_EQ(Rotation(), 25);
}

TEST_F(AnimatorTest, AnEndedStateGoesOnToItsNextStateCarryingTheTimeLeftOver) {
  // Adding a state under a name that exists replaces it, here with a speed of 2. The time left
  // over is 0.75 - 0.6 = 0.15 s, and the speed of the new state applies to it.
  animator->AddState({"Idle", Ramp("Idle", 1, true), 2});
  animator->Play("Shake");
  Steps(2);
  EXPECT_TRUE(animator->IsInState("Shake"));
  EXPECT_TRUE(ended.empty());
  Steps(1);  // 0.75 s: Shake ended at 0.6, Idle has run 0.15 s at double speed
  EXPECT_EQ(ended, std::vector<std::string>{"Shake"});
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.3f, 1e-5);
  EXPECT_NEAR(Rotation(), 30, 1e-3);
}

// Three steps are 0.75 s, beyond the 0.5 s of the clip. The state stays current with its time held
// at 1, and further frames do not report the end again.
TEST_F(AnimatorTest, AStateWithoutNextStopsOnItsLastPose) {
  animator->Play("Pop");
  Steps(3);
  EXPECT_EQ(ended, std::vector<std::string>{"Pop"});
  const AnimatorStateInfo info = animator->CurrentState();
  EXPECT_EQ(info.name, "Pop");
  EXPECT_FLOAT_EQ(info.normalizedTime, 1);
  EXPECT_FALSE(info.playing);
  EXPECT_FLOAT_EQ(Rotation(), 50);
  Steps(2);
  EXPECT_EQ(ended.size(), 1u);
}

// Handlers run before the next state is entered, so what they choose decides. A state started by a
// handler begins at 0 and does not receive the 0.15 s left over.
TEST_F(AnimatorTest, AHandlerOfTheEndMayChooseAnotherStateOrStop) {
  HandlerId id = animator->onStateEnded.Add([this](const std::string& s) {
    if (s == "Shake") animator->Play("Pop");
  });
  animator->Play("Shake");
  Steps(3);
  EXPECT_TRUE(animator->IsInState("Pop")) << "the handler's choice wins over the next state";
  EXPECT_FLOAT_EQ(Rotation(), 0);

  animator->onStateEnded.Remove(id);
  // Stop in the handler also cancels the move to Idle, so Shake remains the current state.
  animator->onStateEnded.Add([this](const std::string&) { animator->Stop(); });
  animator->Play("Shake");
  Steps(3);
  EXPECT_TRUE(animator->IsInState("Shake"));
  EXPECT_FALSE(animator->IsPlaying());
}

// A and B have no length and lead to each other, so following them until time is used up would not
// end. The number of changes in one frame therefore needs a limit. A can name B before B has been
// added.
TEST_F(AnimatorTest, ACycleOfStatesThatEndAtOnceDoesNotHangTheFrame) {
  animator->AddState({"A", Ramp("A", 0), 1, "B"});
  animator->AddState({"B", Ramp("B", 0), 1, "A"});
  animator->Play("A");
  Steps(1);
  EXPECT_FALSE(ended.empty());
  EXPECT_LE(ended.size(), 6u);
}

TEST_F(AnimatorTest, UnknownStatesAreReportedAndChangeNothing) {
  LogCapture log;
  animator->Play("Shake");
  EXPECT_FALSE(animator->Play("Dance"));
  EXPECT_TRUE(Logged(log, LogLevel::Warning, "Animator on 'Prompt' has no state 'Dance'"));
  EXPECT_TRUE(animator->IsInState("Shake"));

  // An unknown next state is accepted here and reported when the state ends, which lets states be
  // added in any order. With nowhere to go the animator stops.
  animator->AddState({"Broken", Ramp("Broken", 0.25f), 1, "Nowhere"});
  animator->Play("Broken");
  Steps(1);
  EXPECT_TRUE(Logged(log, LogLevel::Warning, "goes on to 'Nowhere', which does not exist"));
  EXPECT_FALSE(animator->IsPlaying());

  // A state without a clip is refused and not stored.
  EXPECT_FALSE(animator->AddState({"Empty", nullptr}));
  EXPECT_FALSE(animator->HasState("Empty"));
}

// The object is active from the start, so the choice of the default state waits for the first
// frame, when the state added after AddComponent is there.
TEST_F(AnimatorTest, StatesAddedAfterTheComponentStartTheDefaultOnItsFirstFrame) {
  GameObject& star = world.CreateObject("Star");
  auto& late = star.AddComponent<Animator>();
  late.AddState({"Show", Ramp("Show", 1)});
  EXPECT_FALSE(late.IsPlaying());
  Steps(1);
  EXPECT_TRUE(late.IsInState("Show"));
  EXPECT_TRUE(late.IsPlaying());
}

TEST_F(AnimatorTest, AnimatorAndStateSpeedsMultiplyOnGameOrRealTime) {
  animator->SetSpeed(2);
  animator->AddState({"Fast", Ramp("Fast", 2), 1.5f});
  animator->Play("Fast");
  // One step gives 0.25 * 2 * 1.5 = 0.75 s of clip time, a rotation of 75.
  Steps(1);
  EXPECT_FLOAT_EQ(Rotation(), 75);
  world.GetTime().SetTimeScale(0);
  Steps(1);
  EXPECT_FLOAT_EQ(Rotation(), 75);
  animator->useRealTime = true;
  Steps(1);
  EXPECT_FLOAT_EQ(Rotation(), 150);
}

}  // namespace
}  // namespace Engine
