/*
 * Drives an AnimationPlayer through whole frames of a world on a virtual clock and reads the
 * result from the x position of its object. A test starts a clip between frames or inside one,
 * runs a fixed number of steps and compares x, the normalized time and the recorded end
 * notifications. The clips are linear, so a position translates directly into a clip time. The
 * second fixture uses a step that floats can't hold exactly, to check the end of a clip under
 * rounding.
 */
#include "engine/animation/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationTestKit.h"

namespace Engine {
namespace {

using Testing::Logged;
using P = AnimatedProperty;

// Quarter-second frames; "Move" takes x from 0 to 4 in one second, so x reads the clip time x 4.
class AnimationPlayerTest : public Testing::AnimationWorldTest {
 protected:
  // The recording handler is added before any handler of a test. The step at the end takes the
  // player past its first frame, so the tests begin with a component that is already running.
  AnimationPlayerTest() : AnimationWorldTest(0.25) {
    object = &world.CreateObject("Mover");
    player = &object->AddComponent<AnimationPlayer>();
    player->AddClip(Move("Move", false));
    player->AddClip(Move("Spin", true));
    player->onFinished.Add([this](const std::string& name) { finished.push_back(name); });
    Steps(1);
  }
  // The length comes from the last key, one second, so at normal speed one frame step moves x by
  // 1.
  static AnimationClip Move(const char* name, bool loop) {
    return AnimationClip::Builder(name)
        .Key(P::PositionX, 0, 0)
        .Key(P::PositionX, 1, 4)
        .Loop(loop)
        .Build();
  }
  float X() const { return object->GetTransform().LocalPosition().x; }

  GameObject* object;
  AnimationPlayer* player;
  // Names of the ended clips, in the order in which the handler heard of them.
  std::vector<std::string> finished;
};

TEST_F(AnimationPlayerTest, PlaysAOneShotClipToItsEndAndTellsItOnce) {
  // The object starts away from the first pose, so the 0 read after Play can only come from the
  // clip.
  object->GetTransform().SetLocalPosition({9, 0});
  ASSERT_TRUE(player->Play("Move"));
  EXPECT_FLOAT_EQ(X(), 0) << "the first pose is applied at once";
  EXPECT_TRUE(player->IsPlaying("Move"));
  Steps(1);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.25f);
  Steps(2);
  EXPECT_FLOAT_EQ(X(), 3);
  EXPECT_TRUE(finished.empty());
  Steps(1);
  EXPECT_FLOAT_EQ(X(), 4);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(finished, std::vector<std::string>{"Move"});
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 1);

  // Moving the object by hand after the end shows whether the player still writes to it.
  object->GetTransform().SetLocalPosition({-2, 0});
  Steps(3);
  EXPECT_FLOAT_EQ(X(), -2) << "a finished clip no longer writes its pose";
  EXPECT_EQ(finished.size(), 1u);
}

// Play is called here from another component's Update, in the middle of a frame. The delta of that
// frame belongs to the time before the call, so counting it would put x at 1 already.
TEST_F(AnimationPlayerTest, TheFrameInWhichPlayIsCalledDoesNotAdvanceIt) {
  StepWith([&] { player->Play("Move"); });
  EXPECT_FLOAT_EQ(X(), 0);
  Steps(1);
  EXPECT_FLOAT_EQ(X(), 1);
}

// Six steps are 1.5 s: the normalized time keeps the finished loop and reads 1.5, while Time is
// wrapped to 0.5.
TEST_F(AnimationPlayerTest, ALoopingClipWrapsAndCountsItsLoopsInTheNormalizedTime) {
  player->Play("Spin");
  Steps(6);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 1.5f);
  EXPECT_FLOAT_EQ(player->Time(), 0.5f);
  Steps(2);
  EXPECT_FLOAT_EQ(X(), 0) << "exactly two loops: back at the start";
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(finished.empty());
}

TEST_F(AnimationPlayerTest, AClipCanBePlayedOnceOrLoopedAgainstItsOwnFlag) {
  ASSERT_TRUE(player->SetClipLoop("Spin", false));
  player->Play("Spin");
  // The fifth step goes 0.25 s past the end; the pose is held at the end value instead of wrapping
  // to 1.
  Steps(5);
  EXPECT_FLOAT_EQ(X(), 4);
  EXPECT_EQ(finished, std::vector<std::string>{"Spin"});
}

// One step gives 0.25 * 2 * 1.5 = 0.75 s of clip time, so x is 3.
TEST_F(AnimationPlayerTest, PlayerAndClipSpeedsMultiply) {
  player->SetSpeed(2);
  ASSERT_TRUE(player->SetClipSpeed("Move", 1.5f));
  player->Play("Move");
  Steps(1);
  EXPECT_FLOAT_EQ(X(), 3);
  // A negative speed is raised to 0, which freezes the clip where it is.
  player->SetSpeed(-4);
  EXPECT_FLOAT_EQ(player->Speed(), 0) << "clips do not run backwards";
  Steps(1);
  EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(AnimationPlayerTest, SettingTheNormalizedTimeMovesThePoseAndPlayGoesOnFromThere) {
  player->Play("Move");
  player->SetNormalizedTime(0.5f);
  EXPECT_FLOAT_EQ(X(), 2);
  Steps(1);
  EXPECT_FLOAT_EQ(X(), 3);

  // Setting the time after Stop writes the pose but does not start the clip again.
  player->Stop();
  player->SetNormalizedTime(0.25f);
  EXPECT_FLOAT_EQ(X(), 1) << "a stopped clip can be posed";
  Steps(1);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationPlayerTest, PlayRestartsAClipThatIsAlreadyPlaying) {
  player->Play("Move");
  Steps(2);
  ASSERT_FLOAT_EQ(X(), 2);
  player->Play("Move");
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0);
  Steps(1);
  EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimationPlayerTest, GameTimeStandsStillWhenPausedButRealTimeRunsOn) {
  world.GetTime().SetTimeScale(0);
  player->Play("Move");
  Steps(2);
  EXPECT_FLOAT_EQ(X(), 0);
  // The source of time can be changed while a clip plays. The two frames spent at time scale 0 are
  // not made up for: x reads 2, not 4.
  player->useRealTime = true;
  Steps(2);
  EXPECT_FLOAT_EQ(X(), 2);
}

// A failed Play must leave the running clip and its time alone, so x goes on from 1 to 2.
TEST_F(AnimationPlayerTest, AnUnknownClipIsRefusedAndTheCurrentOneGoesOn) {
  LogCapture log;
  player->Play("Move");
  Steps(1);
  EXPECT_FALSE(player->Play("Dance"));
  EXPECT_TRUE(Logged(log, LogLevel::Warning, "AnimationPlayer on 'Mover' has no clip 'Dance'"));
  EXPECT_TRUE(player->IsPlaying("Move"));
  Steps(1);
  EXPECT_FLOAT_EQ(X(), 2);
}

// The player has to be done with the ended clip before it calls the handlers, or it would
// overwrite the clip that one of them starts. Spin begins at 0 and moves with the next frame.
TEST_F(AnimationPlayerTest, AFinishedHandlerMayStartTheNextClip) {
  player->onFinished.Add([this](const std::string& name) {
    if (name == "Move") player->Play("Spin");
  });
  player->Play("Move");
  Steps(4);
  EXPECT_TRUE(player->IsPlaying("Spin"));
  EXPECT_EQ(finished, std::vector<std::string>{"Move"}) << "every handler hears the ended clip";
  Steps(1);
  EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimationPlayerTest, APlayOnEnableClipRestartsEachTimeTheObjectIsShown) {
  GameObject& other = world.CreateObject("Other");
  other.SetActive(false);
  auto& auto_ = other.AddComponent<AnimationPlayer>();
  auto_.AddClip(Move("Move", false));
  auto_.playOnEnable = "Move";
  Steps(1);
  EXPECT_FALSE(auto_.IsPlaying());

  // Becoming active starts the clip within this call, without waiting for a frame.
  other.SetActive(true);
  EXPECT_TRUE(auto_.IsPlaying("Move"));
  Steps(2);
  EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 2);
  other.SetActive(false);
  other.SetActive(true);
  EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 0);
}

// On an object that is already active the start waits for the component's first frame. This leaves
// room to set playOnEnable and add the clip in either order after AddComponent.
TEST_F(AnimationPlayerTest, APlayOnEnableClipAddedAfterTheComponentStartsWithIt) {
  GameObject& other = world.CreateObject("Late");
  auto& late = other.AddComponent<AnimationPlayer>();
  late.playOnEnable = "Move";
  late.AddClip(Move("Move", false));
  EXPECT_FALSE(late.IsPlaying());
  Steps(1);
  EXPECT_TRUE(late.IsPlaying("Move"));
}

// Three 0.1 s deltas in float add up to just under the float 0.3: the end must still come on time.
class AnimationPlayerRoundedStepTest : public Testing::AnimationWorldTest {
 protected:
  AnimationPlayerRoundedStepTest() : AnimationWorldTest(0.1) {}
};

// The clips have a single key and an explicit length, as the timing alone matters here.
TEST_F(AnimationPlayerRoundedStepTest, AClipEndsInTheFrameThatReachesItsLength) {
  auto& player = world.CreateObject("Mover").AddComponent<AnimationPlayer>();
  player.AddClip(AnimationClip::Builder("Move").Key(P::PositionX, 0, 0).Length(0.3f).Build());
  player.AddClip(
      AnimationClip::Builder("Loop").Key(P::PositionX, 0, 0).Length(0.3f).Loop().Build());
  int finished = 0;
  player.onFinished.Add([&](const std::string&) { ++finished; });
  Steps(1);
  player.Play("Move");
  Steps(3);
  EXPECT_EQ(finished, 1);
  player.Play("Loop");
  // Six steps of 0.1 are two loops of 0.3. The wrapped time must land near 0; a sum left slightly
  // short of the boundary would read almost 0.3 instead.
  Steps(6);
  EXPECT_NEAR(player.NormalizedTime(), 2, 1e-5);
  EXPECT_NEAR(player.Time(), 0, 1e-5);
}

}  // namespace
}  // namespace Engine
