/*
 * Generates the sounds once, then decodes the Ogg files and measures the samples, so the checks
 * cover what a listener would hear after compression. Peak guards against clipping, RmsDb measures
 * loudness over a range, and PitchHz estimates pitch so that effects can be ranked against each
 * other. The music is also checked across its loop point. Tests assert the stored generator result
 * before they touch the files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "AssetGenerators.h"
#include "AssetTestSupport.h"

namespace StageGenAssetsTest {
namespace {

class SoundsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<ScratchDir>();
    generated_ = StageGen::GenerateSounds(dir_->Path());
  }
  static void TearDownTestSuite() { dir_.reset(); }
  static std::filesystem::path Effect(const std::string& name) {
    return dir_->Path() / "Sounds" / "Sfx" / (name + ".ogg");
  }
  static std::filesystem::path Music() {
    return dir_->Path() / "Sounds" / "Bgm" / "THEME_MUSIC_1.ogg";
  }

  static inline std::unique_ptr<ScratchDir> dir_;
  static inline bool generated_ = false;
};

// Takes the largest absolute sample over all channels, so a negative swing counts as much as a
// positive one.
float Peak(const DecodedSound& s) {
  float peak = 0;
  for (const auto& ch : s.samples)
    for (float v : ch) peak = std::max(peak, std::fabs(v));
  return peak;
}

// Covers samples from up to but not including to; the range must be non-empty and lie inside the
// channel. A constant 0.1 has a mean square of 0.01, which gives -20 dB.
double RmsDb(const std::vector<float>& ch, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(ch[i]) * ch[i];
  // The floor turns pure silence into -120 dB instead of taking the logarithm of zero.
  return 10 * std::log10(std::max(1e-12, sum / static_cast<double>(to - from)));
}

// Dominant pitch from the zero crossings just after the attack.
double PitchHz(const DecodedSound& s) {
  const auto& ch = s.samples.at(0);
  const std::size_t from = static_cast<std::size_t>(0.01 * s.rate);
  // A clip shorter than 0.16 s ends the window at its last sample.
  const std::size_t to = std::min(ch.size(), static_cast<std::size_t>(0.16 * s.rate));
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) crossings += (ch[i - 1] < 0) != (ch[i] < 0);
  // A cycle crosses zero twice. At 44100 Hz the full window is 6615 samples, or 0.15 s, so 132
  // crossings give 132 / 2 / 0.15 = 440 Hz.
  return crossings / 2.0 / (static_cast<double>(to - from) / s.rate);
}

TEST_F(SoundsTest, WritesEveryClipTheGamePlays) {
  ASSERT_TRUE(generated_);
  EXPECT_TRUE(std::filesystem::is_regular_file(Music()));
  for (const char* name : {"OBJ_FIND_2", "DIF_FIND_0", "WRONG_1", "VICTORY_1", "Star_1", "Star_2",
                           "Star_3", "sfx_button_tap"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(Effect(name))) << name;
  }
  const auto names = StageGen::SoundEffectNames();
  // Fails when the generator's own list gains or loses a name, so the names above and the length
  // table below get updated with it.
  EXPECT_EQ(names.size(), 8u);
  for (const auto& name : names)
    EXPECT_TRUE(std::filesystem::is_regular_file(Effect(name))) << name;
}

TEST_F(SoundsTest, EffectsDecodeAtTheirLengthsWithoutClipping) {
  ASSERT_TRUE(generated_);
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {
      {"OBJ_FIND_2", 0.5, 2.0}, {"DIF_FIND_0", 0.4, 2.0},      {"WRONG_1", 0.2, 1.2},
      {"VICTORY_1", 1.5, 4.0},  {"Star_1", 0.4, 2.0},          {"Star_2", 0.4, 2.0},
      {"Star_3", 0.4, 2.0},     {"sfx_button_tap", 0.03, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedSound s = DecodeOgg(Effect(c.name));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.rate, 44100);
    EXPECT_EQ(s.channels, 1);
    EXPECT_GE(s.Seconds(), c.minSeconds);
    EXPECT_LE(s.Seconds(), c.maxSeconds);
    const float peak = Peak(s);
    EXPECT_LT(peak, 0.98f) << "clipped or too close to full scale";
    EXPECT_GT(peak, 0.3f) << "too quiet";
    // The end fades out instead of being cut off mid-wave.
    const auto& ch = s.samples[0];
    EXPECT_LT(std::fabs(ch.back()), 0.02f);
  }
}

TEST_F(SoundsTest, MusicIsAStereoLoopOfAtLeastThirtySeconds) {
  ASSERT_TRUE(generated_);
  const DecodedSound s = DecodeOgg(Music());
  ASSERT_TRUE(s.ok);
  EXPECT_EQ(s.rate, 44100);
  EXPECT_EQ(s.channels, 2);
  EXPECT_GE(s.Seconds(), 30.0);
  EXPECT_LE(s.Seconds(), 60.0);
  EXPECT_LT(Peak(s), 0.98f);
  // Music all the way through: no second of it is near silence, none is blaring.
  const std::size_t second = static_cast<std::size_t>(s.rate);
  for (const auto& ch : s.samples) {
    // Measures whole seconds; a remainder shorter than one second is not checked. A 38.4 s track
    // gives 38 windows per channel.
    for (std::size_t from = 0; from + second <= ch.size(); from += second) {
      const double db = RmsDb(ch, from, from + second);
      EXPECT_GT(db, -35.0) << "at " << from / second << " s";
      EXPECT_LT(db, -10.0) << "at " << from / second << " s";
    }
  }
}

TEST_F(SoundsTest, MusicWrapsFromItsEndToItsStartWithoutAClick) {
  ASSERT_TRUE(generated_);
  const DecodedSound s = DecodeOgg(Music());
  ASSERT_TRUE(s.ok);
  for (const auto& ch : s.samples) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < ch.size(); ++i) steps.push_back(std::fabs(ch[i] - ch[i - 1]));
    std::sort(steps.begin(), steps.end());
    // About one step in a thousand is larger than this value. Using it rather than the maximum
    // keeps a few sharp attacks from loosening the limit for the loop point.
    const float usual = steps[steps.size() * 999 / 1000];
    // The jump from the last sample back to the first is held to that ordinary step size,
    // separately for each channel.
    EXPECT_LE(std::fabs(ch.front() - ch.back()), usual);
    // The start is not a fade-in from silence: the loop's tail rings over it.
    EXPECT_GT(RmsDb(ch, 0, 2048), -40.0);
  }
}

TEST_F(SoundsTest, StarPingsRiseAndTheWrongBonkIsLowest) {
  ASSERT_TRUE(generated_);
  const double star1 = PitchHz(DecodeOgg(Effect("Star_1")));
  const double star2 = PitchHz(DecodeOgg(Effect("Star_2")));
  const double star3 = PitchHz(DecodeOgg(Effect("Star_3")));
  EXPECT_LT(star1, star2);
  EXPECT_LT(star2, star3);
  // The estimate is used for ranking, so the effects are compared with each other and not with
  // exact notes.
  const double wrong = PitchHz(DecodeOgg(Effect("WRONG_1")));
  EXPECT_LT(wrong, PitchHz(DecodeOgg(Effect("OBJ_FIND_2"))));
  EXPECT_LT(wrong, star1);
  // Still above what a phone's speaker loses.
  EXPECT_GT(wrong, 180.0);
}

}  // namespace
}  // namespace StageGenAssetsTest
