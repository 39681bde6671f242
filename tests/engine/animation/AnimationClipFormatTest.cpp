/*
 * Feeds JSON text to the clip parsers and checks both outcomes: the clip built from good text, and
 * the empty result with a logged error for bad text. A table of faulty inputs drives one
 * parameterized test, pairing each input with a fragment of the reason that must be logged. The
 * last test takes the same route through real files, written to a temporary folder and read back
 * through Resources. Where errors are checked, LogCapture is created before the call under test,
 * because the assertions read what it recorded.
 */
#include "engine/animation/AnimationClipFormat.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "AnimationTestKit.h"
#include "engine/storage/Resources.h"

namespace Engine {
namespace {

using Testing::Logged;
using P = AnimatedProperty;

// The rotation keys stand out of time order and the last of them lies before the stated length, so
// both the sorting and the explicit length show in the result. The loading test writes this same
// text to disk.
constexpr const char* kShake = R"({
  "name": "Shake", "length": 0.4, "loop": true,
  "tracks": [
    {"property": "rotation", "keys": [[0.2, -12, "step"], [0, 0], [0.1, 12, "OutQuad"], [0.3, 0]]},
    {"path": "Icon", "property": "scale", "keys": [[0, 1], [0.4, 2]]}
  ]
})";

// Two entries give three tracks, because "scale" is split into a ScaleX and a ScaleY track. The
// entry without a path gets an empty one, which means the object itself.
TEST(AnimationClipFormatTest, ReadsAClipWithItsCurvesPathsAndBothScaleAxes) {
  auto clip = ParseAnimationClip(kShake, "Anim/Shake");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Shake");
  EXPECT_FLOAT_EQ(clip->Length(), 0.4f);
  EXPECT_TRUE(clip->Loop());
  ASSERT_EQ(clip->Tracks().size(), 3u);
  const AnimationTrack& rotation = clip->Tracks()[0];
  EXPECT_EQ(rotation.path, "");
  ASSERT_EQ(rotation.keys.size(), 4u);
  EXPECT_FLOAT_EQ(rotation.keys[0].time, 0) << "keys are sorted";
  EXPECT_EQ(rotation.keys[1].ease, Ease::OutQuad);
  EXPECT_TRUE(rotation.keys[2].step);
  // Halfway from the key at 0.1 to the one at 0.2. The curve belongs to the key that starts the
  // segment: OutQuad at 0.5 is 0.75, so the value has gone 18 of the 24 down from 12 and reads -6.
  EXPECT_FLOAT_EQ(rotation.Evaluate(0.15f), 12 - 24 * 0.75f);
  // The step key at 0.2 holds its value until the key at 0.3; a linear segment would read -6 here.
  EXPECT_FLOAT_EQ(rotation.Evaluate(0.25f), -12);
  EXPECT_EQ(clip->Tracks()[1].property, P::ScaleX);
  EXPECT_EQ(clip->Tracks()[2].property, P::ScaleY);
  EXPECT_EQ(clip->Tracks()[2].path, "Icon");
  EXPECT_FLOAT_EQ(clip->Tracks()[2].Evaluate(0.2f), 1.5f);
}

TEST(AnimationClipFormatTest, ReadsAListOfClipsAndDefaultsLengthAndLoop) {
  auto clips = ParseAnimationClips(R"({"clips": [
      {"name": "Show", "tracks": [{"property": "alpha", "keys": [[0, 0], [0.5, 1]]}]},
      {"name": "Hide", "tracks": []}]})",
                                   "Anim/Popup");
  ASSERT_TRUE(clips);
  ASSERT_EQ(clips->size(), 2u);
  // Without a "length" the time of the last key is used.
  EXPECT_FLOAT_EQ((*clips)[0].Length(), 0.5f);
  EXPECT_FALSE((*clips)[0].Loop());
  EXPECT_EQ((*clips)[1].Name(), "Hide");
  // A clip with no keys is accepted and has no last key to take a length from, so it gets 0.
  EXPECT_FLOAT_EQ((*clips)[1].Length(), 0);
}

struct BadClip {
  const char* json;
  const char* fault;  // part of the logged reason
};

class BadClipTest : public ::testing::TestWithParam<BadClip> {};

// "Anim/Bad" is just the label used in the messages; the text comes straight from the table row.
TEST_P(BadClipTest, IsRefusedWithAnErrorNamingTheFileAndTheFault) {
  LogCapture log;
  EXPECT_FALSE(ParseAnimationClips(GetParam().json, "Anim/Bad"));
  EXPECT_TRUE(Logged(log, LogLevel::Error, "Animation clip file 'Anim/Bad' refused"));
  EXPECT_TRUE(Logged(log, LogLevel::Error, GetParam().fault))
      << "expected a reason containing: " << GetParam().fault;
}

// Adjacent literals are joined by the compiler, so the argument must itself be a string literal.
// The surrounding clip is valid, which leaves the keys as the one possible fault.
#define TRACK(keys) R"({"name": "A", "tracks": [{"property": "alpha", "keys": )" keys "}]}"

// The indices in the reasons count from 0, so the second key of the first track is
// tracks[0].keys[1]. 1e300 is a valid JSON number but is too large for a float, so it is refused
// like a value of the wrong type. In the last two rows the first clip is good and the result is
// still empty: one faulty clip refuses the whole file.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadClipTest,
    ::testing::Values(
        BadClip{"{\"name\": ", "not valid JSON"}, BadClip{"", "not valid JSON"},
        BadClip{"[1, 2]", "a clip must be an object"},
        BadClip{R"({"tracks": []})", "\"name\" is missing or empty"},
        BadClip{R"({"name": "", "tracks": []})", "\"name\" is missing or empty"},
        BadClip{R"({"name": "A"})", "\"tracks\" is missing or not an array"},
        BadClip{R"({"name": "A", "tracks": {}})", "\"tracks\" is missing or not an array"},
        BadClip{R"({"name": "A", "loop": 1, "tracks": []})", "\"loop\" must be true or false"},
        BadClip{R"({"name": "A", "tracks": [3]})", "tracks[0]: a track must be an object"},
        BadClip{R"({"name": "A", "tracks": [{"keys": [[0, 1]]}]})",
                "tracks[0]: \"property\" is missing"},
        BadClip{R"({"name": "A", "tracks": [{"property": "colour", "keys": [[0, 1]]}]})",
                "unknown property \"colour\""},
        BadClip{R"({"name": "A", "tracks": [{"path": 4, "property": "alpha", "keys": [[0, 1]]}]})",
                "\"path\" must be a string"},
        BadClip{TRACK("[]"), "\"keys\" must be a non-empty array"},
        BadClip{TRACK("[[0, 1], [0]]"), "tracks[0].keys[1]: a key is [time, value]"},
        BadClip{TRACK("[[0, 1, \"step\", 4]]"), "a key is [time, value]"},
        BadClip{TRACK("[{\"t\": 0, \"v\": 1}]"), "a key is [time, value]"},
        BadClip{TRACK("[[-0.5, 1]]"), "the time must be a number >= 0"},
        BadClip{TRACK("[[\"0\", 1]]"), "the time must be a number >= 0"},
        BadClip{TRACK("[[0, null]]"), "the value must be a number"},
        BadClip{TRACK("[[0, 1e300]]"), "the value must be a number"},
        BadClip{TRACK("[[0, 1, 7]]"), "the curve must be"},
        BadClip{TRACK("[[0, 1, \"Wobble\"]]"), "unknown curve \"Wobble\""},
        BadClip{R"({"name": "A", "length": -1, "tracks": []})", "\"length\" must be a number >= 0"},
        BadClip{
            R"({"name": "A", "length": 0.5, "tracks": [{"property": "alpha", "keys": [[1, 0]]}]})",
            "lies beyond the length"},
        BadClip{R"({"clips": {}})", "\"clips\" must be an array"},
        BadClip{R"({"clips": [{"name": "A", "tracks": []}, {"name": "B"}]})",
                "clips[1]: \"tracks\" is missing"},
        BadClip{R"({"clips": [{"name": "A", "tracks": []}, {"name": "A", "tracks": []}]})",
                "clips[1]: a second clip named \"A\""}));

#undef TRACK

TEST(AnimationClipFormatTest, ASingleClipIsExpectedWhereOneIsAskedFor) {
  LogCapture log;
  EXPECT_FALSE(ParseAnimationClip(
      R"({"clips": [{"name": "A", "tracks": []}, {"name": "B", "tracks": []}]})", "Anim/Two"));
  EXPECT_TRUE(Logged(log, LogLevel::Error, "it holds 2 clips where one was expected"));
}

TEST(AnimationClipFormatTest, LoadsPackagedClipsAndGivesNoneForMissingOrFaultyFiles) {
  // The process id and a random number keep test runs that share the temporary folder apart.
  std::random_device random;
  const auto root = std::filesystem::temp_directory_path() /
                    ("dt-animation-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
  std::filesystem::create_directories(root / "Anim");
  // The unnamed stream is destroyed at the end of the statement, so the file is flushed and closed
  // before anything loads it.
  std::ofstream(root / "Anim" / "Shake.json") << kShake;
  std::ofstream(root / "Anim" / "Bad.json") << "{\"name\": 3}";
  Resources resources(root);

  LogCapture log;
  auto clips = LoadAnimationClips(resources, "Anim/Shake");
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0]->Name(), "Shake");
  // A refused file gives an empty list, the same result as a missing one; the log tells them
  // apart.
  EXPECT_TRUE(LoadAnimationClips(resources, "Anim/Bad").empty());
  EXPECT_TRUE(Logged(log, LogLevel::Error, "'Anim/Bad' refused"));
  EXPECT_TRUE(LoadAnimationClips(resources, "Anim/Missing").empty());

  // The overload taking an error code does not throw when the folder can't be removed, so a
  // cleanup problem does not fail the test.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

}  // namespace
}  // namespace Engine
