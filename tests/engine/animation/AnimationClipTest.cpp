/*
 * Builds clips in code and checks them at three levels: the value of one track at a time, the
 * mapping of a running time into the clip, and the writing of a sampled pose to objects in a
 * world. Keys go through the Builder, which sorts them, groups them into tracks and settles the
 * length. Sample then evaluates the tracks at the given time and applies the results to the root
 * object or to a named descendant. No player is involved, so the tests pass the time in directly.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include "AnimationTestKit.h"
#include "engine/tween/Ease.h"

namespace Engine {
namespace {

using Testing::FadeStub;
using Testing::Logged;
using P = AnimatedProperty;

// x: linear 0 -> 10 over [0, 1], step holding 10 over [1, 2], OutQuad 20 -> 0 over [2, 3].
AnimationTrack CurveTrack() {
  // The track is returned by value, since the clip that holds it is destroyed when this function
  // ends.
  AnimationClip clip = AnimationClip::Builder("Curve")
                           .Key(P::PositionX, 0, 0)
                           .StepKey(P::PositionX, 1, 10)
                           .Key(P::PositionX, 2, 20, Ease::OutQuad)
                           .Key(P::PositionX, 3, 0)
                           .Build();
  return clip.Tracks().at(0);
}

struct SamplePoint {
  float time;
  float expected;
};

class TrackSampleTest : public ::testing::TestWithParam<SamplePoint> {};

TEST_P(TrackSampleTest, FollowsEachKeysCurveTowardsTheNext) {
  const SamplePoint p = GetParam();
  EXPECT_NEAR(CurveTrack().Evaluate(p.time), p.expected, 1e-5) << "at " << p.time;
}

// Times before the first key or after the last one hold that key's value, so -1 reads 0 and 7
// reads 0. A key takes over exactly at its own time: 1.999 still reads the held 10, while 2 reads
// 20. At 2.25 OutQuad gives 1 - 0.75 * 0.75 = 0.4375, so the value is 20 - 8.75 = 11.25.
INSTANTIATE_TEST_SUITE_P(Keys, TrackSampleTest,
                         ::testing::Values(SamplePoint{-1, 0}, SamplePoint{0, 0},
                                           SamplePoint{0.25f, 2.5f}, SamplePoint{0.5f, 5},
                                           SamplePoint{1, 10}, SamplePoint{1.5f, 10},
                                           SamplePoint{1.999f, 10}, SamplePoint{2, 20},
                                           // OutQuad at 0.5 is 0.75 of the way.
                                           SamplePoint{2.5f, 20 - 20 * 0.75f},
                                           SamplePoint{2.25f, 20 - 20 * 0.4375f}, SamplePoint{3, 0},
                                           SamplePoint{7, 0}));

// Keys are sorted by time, and those with equal times must keep the order in which they were
// added. Up to time 1 the value heads for the first key there, which is 1; from time 1 on the
// second one, 5, applies. Were the two swapped, 0.5 would read 2.5.
TEST(AnimationTrackTest, KeysAtTheSameTimeJumpAndKeysMayComeInAnyOrder) {
  AnimationClip clip = AnimationClip::Builder("Jump")
                           .Key(P::Alpha, 2, 5)
                           .Key(P::Alpha, 1, 1)
                           .Key(P::Alpha, 0, 0)
                           .Key(P::Alpha, 1, 5)
                           .Build();
  const AnimationTrack& track = clip.Tracks().at(0);
  EXPECT_NEAR(track.Evaluate(0.5f), 0.5f, 1e-6);
  EXPECT_NEAR(track.Evaluate(0.999f), 0.999f, 1e-5);
  EXPECT_FLOAT_EQ(track.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(track.Evaluate(1.5f), 5);
}

// A looping clip takes the remainder of the time by the length, so 7.25 in a clip of 2 gives 1.25,
// and the exact end maps back to 0. Otherwise the time is limited to the range from 0 to the
// length.
TEST(AnimationClipTest, WrapsWhenLoopingAndClampsOtherwise) {
  AnimationClip once = AnimationClip::Builder("Once").Key(P::Rotation, 0, 0).Length(2).Build();
  AnimationClip loop =
      AnimationClip::Builder("Loop").Key(P::Rotation, 0, 0).Length(2).Loop().Build();
  EXPECT_FLOAT_EQ(once.WrapTime(2.5), 2);
  EXPECT_FLOAT_EQ(once.WrapTime(-1), 0);
  EXPECT_FLOAT_EQ(loop.WrapTime(2.5), 0.5f);
  EXPECT_FLOAT_EQ(loop.WrapTime(2), 0);
  EXPECT_FLOAT_EQ(loop.WrapTime(7.25), 1.25f);
  // The second argument overrides the clip's own loop flag for this call.
  EXPECT_FLOAT_EQ(loop.WrapTime(2.5, false), 2) << "a player may play a looping clip once";
}

// ScaleKey adds a key to both scale axes, hence two tracks. The alpha key has a negative time, so
// it is logged and left out, and no empty track remains for it.
TEST(AnimationClipTest, TheLengthDefaultsToTheLastKeyAndFaultyKeysAreDropped) {
  LogCapture log;
  AnimationClip clip = AnimationClip::Builder("Pop")
                           .ScaleKey(0, 0, Ease::OutBack)
                           .ScaleKey(0.4f, 1)
                           .Key(P::Alpha, -1, 1)
                           .Build();
  EXPECT_FLOAT_EQ(clip.Length(), 0.4f);
  ASSERT_EQ(clip.Tracks().size(), 2u) << "the alpha track had only a faulty key";
  EXPECT_EQ(clip.Tracks()[0].property, P::ScaleX);
  EXPECT_EQ(clip.Tracks()[1].property, P::ScaleY);
  EXPECT_TRUE(Logged(log, LogLevel::Error, "Animation clip 'Pop': key (-1, 1) on alpha dropped"));
}

class ClipSampleTest : public Testing::AnimationWorldTest {
 protected:
  ClipSampleTest() : AnimationWorldTest(0.25) {
    root = &world.CreateObject("Star");
    glow = &root->CreateChild("Glow");
    // A z other than 0 makes it visible if sampling x and y overwrites it.
    root->GetTransform().SetLocalPosition({0, 0, 3});
  }
  GameObject* root;
  GameObject* glow;
};

// Keys added before Target belong to the object being sampled, those after it to the named
// descendant. The scale tracks have a single key at time 1, yet they apply at 0.5 too, because the
// first key also holds for earlier times.
TEST_F(ClipSampleTest, AppliesEveryPropertyToTheObjectAndNamedDescendants) {
  AnimationClip clip = AnimationClip::Builder("Show")
                           .Key(P::PositionX, 0, 0)
                           .Key(P::PositionX, 1, 2)
                           .Key(P::PositionY, 0, 4)
                           .Key(P::PositionY, 1, 0)
                           .Key(P::ScaleX, 1, 3)
                           .Key(P::ScaleY, 1, 5)
                           .Key(P::Rotation, 0, 0)
                           .Key(P::Rotation, 1, 90)
                           .Target("Glow")
                           .Key(P::Rotation, 0, -45)
                           .Build();
  clip.Sample(*root, 0.5);
  const Transform& t = root->GetTransform();
  EXPECT_EQ(t.LocalPosition(), (Vec3{1, 2, 3})) << "z is not animated and stays";
  EXPECT_EQ(t.LocalScale(), (Vec3{3, 5, 1}));
  EXPECT_FLOAT_EQ(t.LocalRotation(), 45);
  EXPECT_FLOAT_EQ(glow->GetTransform().LocalRotation(), -45);
}

TEST_F(ClipSampleTest, AlphaGoesToTheHookElseToAnAlphaReceiverOnTheObject) {
  auto& rootFade = root->AddComponent<FadeStub>();
  auto& glowFade = glow->AddComponent<FadeStub>();
  AnimationClip clip = AnimationClip::Builder("Fade")
                           .Key(P::Alpha, 0, 0)
                           .Key(P::Alpha, 1, 1)
                           .Target("Glow")
                           .Key(P::Alpha, 0, 1)
                           .Key(P::Alpha, 1, 0)
                           .Build();
  // No alpha in this clip is negative, so a remaining -1 would show that the hook was not called.
  float hooked = -1;
  // The hook replaces the receiver on the sampled object alone. The track aimed at Glow still
  // reaches that child's own receiver, with 1 - 0.25 = 0.75.
  clip.Sample(*root, 0.25, [&](float a) { hooked = a; });
  EXPECT_FLOAT_EQ(hooked, 0.25f);
  EXPECT_FLOAT_EQ(rootFade.alpha, 1) << "the hook takes precedence";
  EXPECT_FLOAT_EQ(glowFade.alpha, 0.75f);

  clip.Sample(*root, 0.5);
  EXPECT_FLOAT_EQ(rootFade.alpha, 0.5f);
  EXPECT_FLOAT_EQ(glowFade.alpha, 0.5f);
}

// The alpha track, which has no receiver, is added before the position track, so an x of 7 shows
// that sampling goes on after a track that can't be applied.
TEST_F(ClipSampleTest, MissingTargetsAreReportedAndSkippedWhileTheRestApplies) {
  LogCapture log;
  AnimationClip clip = AnimationClip::Builder("Broken")
                           .Key(P::Alpha, 0, 0.5f)
                           .Key(P::PositionX, 0, 7)
                           .Target("Nowhere")
                           .Key(P::Rotation, 0, 30)
                           .Build();
  clip.Sample(*root, 0);
  EXPECT_FLOAT_EQ(root->GetTransform().LocalPosition().x, 7);
  EXPECT_TRUE(Logged(log, LogLevel::Warning, "'Star' has no alpha target"));
  EXPECT_TRUE(Logged(log, LogLevel::Warning, "'Star' has no descendant 'Nowhere'"));
}

}  // namespace
}  // namespace Engine
