/*
 * Plays sprite sequences through a FrameClipPlayer and reads packaged clip indices from JSON. The
 * player turns elapsed time into a frame number and hands the sprite to its target when a new
 * frame is due; the fixture's target records the names, so the tests see exactly which frames were
 * shown. Fixtures with different step lengths cover short frames, frames that skip several
 * sprites, and rounded deltas. The index tests go the other way, from JSON text to a parsed index
 * and from there, through a sprite lookup, to a clip.
 */
#include "engine/animation/FrameClipPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AnimationTestKit.h"

namespace Engine {
namespace {

using Testing::Logged;

// Two calls with the same name give two different objects, so comparing pointers shows whether a
// sprite was shared or looked up again.
SpritePtr MakeSprite(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->rect = {0, 0, 48, 36};
  return sprite;
}

// The sprites are named f0, f1 and so on, matching the frame numbers. Passing 0 gives a clip that
// exists but has nothing to show.
FrameClipPtr MakeClip(int frames, bool loop, float fps = 12) {
  auto clip = std::make_shared<FrameClip>();
  clip->name = "Test";
  clip->fps = fps;
  clip->loop = loop;
  for (int i = 0; i < frames; ++i) clip->frames.push_back(MakeSprite("f" + std::to_string(i)));
  return clip;
}

// A player whose target records the frames it was handed.
class FrameClipPlayerTest : public Testing::AnimationWorldTest {
 protected:
  // With the default step and 12 frames per second, a clip frame lasts exactly five world steps.
  // The step at the end takes the component past its first frame before a test begins.
  explicit FrameClipPlayerTest(double step = 1.0 / 60.0) : AnimationWorldTest(step) {
    player = &world.CreateObject("Video").AddComponent<FrameClipPlayer>();
    player->target = [this](const SpritePtr& s) { shown.push_back(s ? s->name : "null"); };
    player->onFinished.Add([this] { ++finished; });
    Steps(1);
  }

  FrameClipPlayer* player;
  // Names of the sprites in the order they were handed to the target; a null sprite would show up
  // as "null".
  std::vector<std::string> shown;
  int finished = 0;
};

using Names = std::vector<std::string>;

// Four frames of five steps make 20 steps. The last frame appears after step 15, but the end is
// reported at step 20, when that frame has had its time too.
TEST_F(FrameClipPlayerTest, AdvancesOneFrameEveryTwelfthOfASecond) {
  player->SetClip(MakeClip(4, false));
  EXPECT_TRUE(shown.empty()) << "nothing is shown before Play";
  player->Play();
  EXPECT_EQ(shown, Names{"f0"});
  Steps(4);
  EXPECT_EQ(player->CurrentFrame(), 0);
  Steps(1);  // 5 frames of 1/60 s
  EXPECT_EQ(player->CurrentFrame(), 1);
  Steps(10);
  EXPECT_EQ(shown, (Names{"f0", "f1", "f2", "f3"})) << "each frame is handed over once";
  EXPECT_EQ(finished, 0) << "the last frame is shown for its full time";
  Steps(4);
  EXPECT_EQ(finished, 0);
  Steps(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->CurrentFrame(), 3);
  Steps(30);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(shown.size(), 4u);
}

TEST_F(FrameClipPlayerTest, StopGoesBackToTheStartAndPlayShowsTheFirstFrameAgain) {
  player->SetClip(MakeClip(4, true));
  player->Play();
  Steps(10);
  ASSERT_EQ(player->CurrentFrame(), 2);
  // Stop resets the frame number without calling the target, so f2 was the last sprite handed over
  // although CurrentFrame reads 0. That is why Play has to hand over f0 again.
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->CurrentFrame(), 0);
  Steps(10);
  EXPECT_EQ(shown, (Names{"f0", "f1", "f2"})) << "a stopped player hands nothing over";
  player->Play();
  EXPECT_EQ(shown.back(), "f0");
  Steps(5);
  EXPECT_EQ(player->CurrentFrame(), 1);
}

// Ten steps bring the player exactly to the start of frame 2. The 20 steps while paused must not
// count, or Play would resume past the end instead of needing five more steps to reach frame 3.
TEST_F(FrameClipPlayerTest, PauseHoldsTheFrameAndPlayResumesFromIt) {
  player->SetClip(MakeClip(4, false));
  player->Play();
  Steps(10);
  player->Pause();
  EXPECT_TRUE(player->IsPaused());
  Steps(20);
  EXPECT_EQ(player->CurrentFrame(), 2);
  player->Play();
  Steps(5);
  EXPECT_EQ(player->CurrentFrame(), 3);
  EXPECT_EQ(finished, 0);
}

// Two frames last ten steps, so the clip has just ended. Play after an end begins at frame 0,
// unlike Play after a pause.
TEST_F(FrameClipPlayerTest, PlayAfterTheEndStartsOver) {
  player->SetClip(MakeClip(2, false));
  player->Play();
  Steps(10);
  ASSERT_EQ(finished, 1);
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->CurrentFrame(), 0);
  EXPECT_EQ(shown.back(), "f0");
}

TEST_F(FrameClipPlayerTest, RunsOnRealTimeUnlessToldOtherwise) {
  player->SetClip(MakeClip(4, true));
  world.GetTime().SetTimeScale(0);
  player->Play();
  Steps(5);
  EXPECT_EQ(player->CurrentFrame(), 1);
  // Game time stands still at a time scale of 0, so after this switch the frame no longer changes.
  player->useRealTime = false;
  Steps(5);
  EXPECT_EQ(player->CurrentFrame(), 1);
}

// A frame number past the end is limited to the last frame, so 9 shows f3. SetFrame calls the
// target at once, even when the player has not been started.
TEST_F(FrameClipPlayerTest, SetFrameShowsThatFrameAndPlayGoesOnFromIt) {
  player->SetClip(MakeClip(4, false));
  player->SetFrame(9);
  EXPECT_EQ(player->CurrentFrame(), 3);
  player->SetFrame(2);
  EXPECT_EQ(shown, (Names{"f3", "f2"}));
  player->Play();
  Steps(5);
  EXPECT_EQ(player->CurrentFrame(), 3);
}

// Both ways of having no frames are tried: no clip at all, and a clip with an empty list. The
// current frame is then -1, since 0 would name a frame that does not exist.
TEST_F(FrameClipPlayerTest, PlayWithoutFramesIsRefused) {
  LogCapture log;
  player->Play();
  player->SetClip(MakeClip(0, true));
  player->Play();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->CurrentFrame(), -1);
  EXPECT_TRUE(Logged(log, LogLevel::Warning, "FrameClipPlayer on 'Video' has no frames to play"));
  Steps(3);
  EXPECT_TRUE(shown.empty());
}

// Quarter-second frames: three clip frames pass in each.
class FrameClipLongStepTest : public FrameClipPlayerTest {
 protected:
  FrameClipLongStepTest() : FrameClipPlayerTest(0.25) {}
};

// Each step covers 0.25 * 12 = 3 clip frames, so f1 and f2 are passed over. The third step would
// reach frame 9 of 8; the last frame, f7, is still handed over before the end is reported.
TEST_F(FrameClipLongStepTest, ALongFrameSkipsTheFramesItMissed) {
  player->SetClip(MakeClip(8, false));
  player->Play();
  Steps(1);
  EXPECT_EQ(shown, (Names{"f0", "f3"}));
  Steps(2);
  EXPECT_EQ(shown, (Names{"f0", "f3", "f6", "f7"}));
  EXPECT_EQ(finished, 1);
}

// The frame number is the count of elapsed frames modulo 4: 3, 6, 9, 12 and 15 give 3, 2, 1, 0 and
// 3.
TEST_F(FrameClipLongStepTest, ALoopingClipWrapsToItsFirstFrames) {
  player->SetClip(MakeClip(4, true));
  player->Play();
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    Steps(1);
    frames.push_back(player->CurrentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{3, 2, 1, 0, 3}));
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(finished, 0);
}

TEST_F(FrameClipLongStepTest, TheLoopFlagCanBeChangedAfterTheClipIsSet) {
  player->SetClip(MakeClip(4, true));
  // With the clip's own flag the second step would wrap to frame 2; now six elapsed frames go past
  // the end, and the player stops on frame 3.
  player->SetLoop(false);
  player->Play();
  Steps(2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(player->CurrentFrame(), 3);
}

// 0.7 s reaches the engine as a float just under 0.7: frame boundaries must still hold.
class FrameClipRoundedStepTest : public FrameClipPlayerTest {
 protected:
  FrameClipRoundedStepTest() : FrameClipPlayerTest(0.7) {}
};

// At 10 frames per second a step of 0.7 s is 7 frames. Plainly cutting off a product just under 7
// would give frame 6, so the boundary needs some tolerance. The clip has 40 frames, so frame 28 is
// reached well before the end.
TEST_F(FrameClipRoundedStepTest, AFrameStartsAtItsExactTimeDespiteRoundedDeltas) {
  player->SetClip(MakeClip(40, false, 10));
  player->Play();
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    Steps(1);
    frames.push_back(player->CurrentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{7, 14, 21, 28}));
}

// Here playOnEnable is a flag, because the player holds a single clip. Showing the object again
// starts from frame 0 and does not continue from frame 2.
TEST_F(FrameClipPlayerTest, PlayOnEnableRestartsEachTimeTheObjectIsShown) {
  GameObject& page = world.CreateObject("Page");
  page.SetActive(false);
  auto& video = page.AddComponent<FrameClipPlayer>();
  video.SetClip(MakeClip(4, true));
  video.playOnEnable = true;
  page.SetActive(true);
  EXPECT_TRUE(video.IsPlaying());
  Steps(10);
  EXPECT_EQ(video.CurrentFrame(), 2);
  page.SetActive(false);
  page.SetActive(true);
  EXPECT_EQ(video.CurrentFrame(), 0);
}

// ---- the packaged clip index ----

constexpr const char* kIndex = R"({"atlas":"Tutorial/Clip_TapDifference","fps":12,"loop":true,
  "width":480,"height":360,"frames":["frame_000","frame_001","frame_001","frame_002"]})";

TEST(FrameClipIndexTest, ReadsTheIndexAndBuildsTheClipFromTheAtlasSprites) {
  auto index = ParseFrameClipIndex(kIndex, "Tutorial/Clip_TapDifference_Clip");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->atlas, "Tutorial/Clip_TapDifference");
  EXPECT_FLOAT_EQ(index->fps, 12);
  EXPECT_TRUE(index->loop);
  EXPECT_EQ(index->width, 480);
  EXPECT_EQ(index->height, 360);

  std::map<std::string, int> lookups;
  // The lookup counts its calls per name. A repeated name must be looked up once and its sprite
  // reused, which the pointer comparison below confirms, since MakeSprite returns a new object for
  // each call.
  auto clip = BuildFrameClip("Tap", *index, [&](const std::string& name) {
    ++lookups[name];
    return MakeSprite(name);
  });
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->frames.size(), 4u);
  EXPECT_EQ(clip->frames[1], clip->frames[2]) << "a repeated name is the same sprite";
  EXPECT_EQ(clip->frames[3]->name, "frame_002");
  EXPECT_EQ(lookups,
            (std::map<std::string, int>{{"frame_000", 1}, {"frame_001", 1}, {"frame_002", 1}}));
  // A repeated frame takes up its full time like any other, so the duration counts four entries,
  // not three different sprites.
  EXPECT_DOUBLE_EQ(clip->Duration(), 4.0 / 12.0);
}

// One missing sprite is enough to give no clip at all, so a caller does not get a sequence with a
// hole in it. The error names the sprite and the atlas.
TEST(FrameClipIndexTest, AClipWithAMissingFrameIsNotBuilt) {
  LogCapture log;
  auto index = ParseFrameClipIndex(kIndex, "Tutorial/Clip_TapDifference_Clip");
  ASSERT_TRUE(index);
  auto clip = BuildFrameClip("Tap", *index, [](const std::string& name) -> SpritePtr {
    return name == "frame_001" ? nullptr : MakeSprite(name);
  });
  EXPECT_FALSE(clip);
  EXPECT_TRUE(Logged(log, LogLevel::Error,
                     "Frame clip 'Tap': frame 'frame_001' is not in atlas "
                     "'Tutorial/Clip_TapDifference'"));
}

struct BadIndex {
  const char* json;
  // A part of the reason that must appear in the log, not the full message.
  const char* fault;
};

class BadFrameClipIndexTest : public ::testing::TestWithParam<BadIndex> {};

// The first message check ties the error to the index name passed in, the second to the fault of
// this row.
TEST_P(BadFrameClipIndexTest, IsRefusedWithAnErrorNamingTheFault) {
  LogCapture log;
  EXPECT_FALSE(ParseFrameClipIndex(GetParam().json, "Tutorial/Bad_Clip"));
  EXPECT_TRUE(Logged(log, LogLevel::Error, "Frame clip index 'Tutorial/Bad_Clip' refused"));
  EXPECT_TRUE(Logged(log, LogLevel::Error, GetParam().fault))
      << "expected a reason containing: " << GetParam().fault;
}

// The rows differ from a valid index in one respect each, apart from the first two, which are not
// an object at all. Numbers are checked for type as well as range: "12" in quotes is refused as a
// frame rate, and so are 0 and -12. A height of 1.5 is refused because the sizes must be whole
// numbers. The index in frames[1] counts from 0 and points at the 3.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadFrameClipIndexTest,
    ::testing::Values(
        BadIndex{"{\"atlas\":", "not valid JSON"}, BadIndex{"[]", "must be a JSON object"},
        BadIndex{R"({"fps":12,"frames":["a"]})", "\"atlas\""},
        BadIndex{R"({"atlas":"A","frames":["a"]})", "\"fps\" is missing"},
        BadIndex{R"({"atlas":"A","fps":"12","frames":["a"]})", "\"fps\" is missing or not"},
        BadIndex{R"({"atlas":"A","fps":0,"frames":["a"]})", "is not a frame rate"},
        BadIndex{R"({"atlas":"A","fps":-12,"frames":["a"]})", "is not a frame rate"},
        BadIndex{R"({"atlas":"A","fps":12,"loop":"yes","frames":["a"]})", "\"loop\" must be"},
        BadIndex{R"({"atlas":"A","fps":12,"width":-1,"frames":["a"]})", "\"width\" and"},
        BadIndex{R"({"atlas":"A","fps":12,"height":1.5,"frames":["a"]})", "\"width\" and"},
        BadIndex{R"({"atlas":"A","fps":12})", "\"frames\" must be a non-empty array"},
        BadIndex{R"({"atlas":"A","fps":12,"frames":[]})", "\"frames\" must be a non-empty"},
        BadIndex{R"({"atlas":"A","fps":12,"frames":["a",3]})", "frames[1] is not a sprite name"}));

}  // namespace
}  // namespace Engine
