// Audio through SDL_mixer on SDL's dummy output: real decoding of good and damaged clips. Only
// what does not depend on the pace of playback is checked.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/log/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Engine {
namespace {

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string, which the truncation test catches with its size check.
std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test an open audio device and four small clips, one good and one damaged for effects
// and for music.
class DeviceAudioTest : public Testing::AudioTest {
 protected:
  void SetUp() override {
    // The hint has to be set before Open(), since SDL chooses its driver when the audio is
    // initialised.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    WriteResource("Sounds/Sfx/good.wav", Testing::WaveFile());
    WriteResource("Sounds/Sfx/damaged.ogg", "OggS but nothing after it");
    WriteResource("Sounds/Bgm/theme.wav", Testing::WaveFile(22050));
    WriteResource("Sounds/Bgm/damaged.ogg", std::string(64, '\x7f'));
    // Skipping in SetUp keeps the test body from running, so the tests below can take an open
    // device for granted.
    if (!audio.Open({}, &resources)) GTEST_SKIP() << "no dummy audio output here";
  }
};

TEST_F(DeviceAudioTest, GoodClipsDecodeAndDamagedOnesWarn) {
  EXPECT_FALSE(audio.IsSilent());
  const AudioClipPtr good = audio.LoadClip("Sounds/Sfx/good");
  ASSERT_TRUE(good);
  EXPECT_NE(good->Chunk(), nullptr);

  // Capturing starts after the good clip has loaded, so the lines searched come from the damaged
  // one.
  LogCapture log;
  EXPECT_FALSE(audio.LoadClip("Sounds/Sfx/damaged"));
  bool warned = false;
  for (const LogLine& line : log.Lines())
    warned |= line.level == LogLevel::Warning &&
              line.text.starts_with("Audio clip 'Sounds/Sfx/damaged' cannot be decoded");
  EXPECT_TRUE(warned);

  EXPECT_FALSE(audio.PlayMusic("Sounds/Bgm/damaged"));
  EXPECT_FALSE(audio.Music().playing);
}

TEST_F(DeviceAudioTest, LoopingSoundsPlayUntilStopped) {
  AudioPlayer& sfx = audio.Player("sfx");
  sfx.SetClip(audio.LoadClip("Sounds/Sfx/good"));
  // Looping keeps the short clip from ending by itself between Play() and the check of
  // IsPlaying().
  sfx.SetLoop(true);
  sfx.Play();
  EXPECT_TRUE(sfx.IsPlaying());
  sfx.Stop();
  EXPECT_FALSE(sfx.IsPlaying());

  ASSERT_TRUE(audio.PlayMusic("Sounds/Bgm/theme"));
  EXPECT_TRUE(audio.Music().playing);
  audio.PauseMusic();
  EXPECT_TRUE(audio.Music().paused);
  audio.StopMusic();
  EXPECT_FALSE(audio.Music().playing);

  // Closing with sounds playing frees them before the device goes.
  sfx.Play();
  // The reference to the player stays in use after Close(): the player must report that it has
  // stopped, not disappear with the device.
  audio.Close();
  EXPECT_TRUE(audio.IsSilent());
  EXPECT_FALSE(sfx.IsPlaying());
}

TEST_F(DeviceAudioTest, ASuspensionHoldsWhatPlaysAndKeepsThePausesAskedFor) {
  AudioPlayer& sfx = audio.Player("sfx");
  sfx.SetClip(audio.LoadClip("Sounds/Sfx/good"));
  sfx.SetLoop(true);
  sfx.Play();
  ASSERT_TRUE(audio.PlayMusic("Sounds/Bgm/theme"));
  audio.SetSuspended(true);
  // Mix_PausedMusic() asks the mixer itself, while Music().paused is the state the game asked for.
  // During a suspension the two differ on purpose: the mixer is held, the game's music still
  // counts as playing and not paused.
  EXPECT_EQ(Mix_PausedMusic(), 1);
  EXPECT_TRUE(audio.Music().playing);
  EXPECT_FALSE(audio.Music().paused) << "the game's own state of its music is kept";
  EXPECT_TRUE(sfx.IsPlaying());
  audio.SetSuspended(false);
  EXPECT_EQ(Mix_PausedMusic(), 0);

  // What the game asks for during a suspension and whether the mixer is still paused after it. In
  // the last case pause and then resume are called while away: the mixer stays held until the
  // return, then runs, so pausedAfter is 0.
  struct Case {
    const char* name;
    bool pauseWhileAway, resumeWhileAway;
    int pausedAfter;
  };
  for (const Case c :
       {Case{"music started while away plays on return", false, false, 0},
        Case{"a pause asked for while away holds", true, false, 1},
        Case{"a resume while away (an ad closing) waits for the return", true, true, 0}}) {
    SCOPED_TRACE(c.name);
    audio.StopMusic();
    audio.SetSuspended(true);
    ASSERT_TRUE(audio.PlayMusic("Sounds/Bgm/theme"));
    EXPECT_EQ(Mix_PausedMusic(), 1) << "started, but held";
    if (c.pauseWhileAway) audio.PauseMusic();
    if (c.resumeWhileAway) audio.ResumeMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio.SetSuspended(false);
    EXPECT_EQ(Mix_PausedMusic(), c.pausedAfter);
    EXPECT_EQ(audio.Music().paused, c.pausedAfter == 1);
    // Lifts the pause that the second case leaves behind, so the check after the loop finds the
    // mixer running.
    audio.ResumeMusic();
  }
  EXPECT_EQ(Mix_PausedMusic(), 0);
}

// The game's sounds are Ogg Vorbis: the mixer it links must decode every one of them.
TEST_F(DeviceAudioTest, EveryPackagedSoundDecodes) {
  namespace fs = std::filesystem;
  const fs::path sounds = fs::path(DT_BUILD_BIN_DIR) / "Resources/Sounds";
  if (!fs::exists(sounds / "Bgm")) GTEST_SKIP() << "the generated sounds are not built";
  int effects = 0, music = 0;
  for (const auto& kind : {"Sfx", "Bgm"})
    for (const fs::directory_entry& file : fs::directory_iterator(sounds / kind)) {
      const std::string name = std::string("Sounds/") + kind + "/" + file.path().stem().string();
      SCOPED_TRACE(name);
      // Copied into the test's own resources under the same name, because the audio was opened on
      // those and not on the build folder.
      WriteResource(name + ".ogg", ReadAll(file.path().string()));
      if (std::string(kind) == "Sfx") {
        const AudioClipPtr clip = audio.LoadClip(name);
        ASSERT_TRUE(clip);
        EXPECT_NE(clip->Chunk(), nullptr);
        ++effects;
      } else {
        EXPECT_TRUE(audio.PlayMusic(name));
        EXPECT_TRUE(audio.Music().playing);
        ++music;
      }
    }
  // Empty folders would pass the loop without a single check.
  EXPECT_GT(effects, 0);
  EXPECT_GT(music, 0);
}

TEST_F(DeviceAudioTest, ATruncatedEffectIsReportedOnceAsNotDecodableAndNeverPlays) {
  const std::string real =
      ReadAll(std::string(DT_BUILD_BIN_DIR).append("/Resources/Sounds/Sfx/OBJ_FIND_2.ogg"));
  // Above 2000 bytes the half cut keeps at least 1000, so it stays longer than the 200 and 60 byte
  // cuts.
  ASSERT_GT(real.size(), 2000u) << "the packaged sound is missing or too short to cut";
  // Cut inside the stream, and inside the headers that every decoder needs first.
  for (std::size_t keep : {real.size() / 2, std::size_t{200}, std::size_t{60}}) {
    SCOPED_TRACE(keep);
    // The length is part of the name, so the three cuts are three different clips and none can be
    // answered with the result of another.
    const std::string path = "Sounds/Sfx/cut_" + std::to_string(keep);
    WriteResource(path + ".ogg", real.substr(0, keep));
    LogCapture log;
    AudioPlayer& sfx = audio.Player("sfx");
    // Five attempts on the same clip: the decoding warning must come once, and a clip that failed
    // to load must not be reported as a lack of free channels.
    for (int i = 0; i < 5; ++i) sfx.PlayOneShot(audio.LoadClip(path));
    int decodeWarnings = 0;
    for (const LogLine& line : log.Lines()) {
      EXPECT_EQ(line.text.find("No free audio channel"), std::string::npos) << line.text;
      decodeWarnings += line.text.starts_with("Audio clip '" + path + "' cannot be decoded");
    }
    // Either the part that survived plays, or the clip is reported, once.
    const AudioClipPtr clip = audio.LoadClip(path);
    // Half a file may still decode, depending on the decoder, so both outcomes are accepted as
    // long as the log agrees: 0 warnings with a clip, 1 without.
    EXPECT_EQ(decodeWarnings, clip ? 0 : 1);
    if (keep <= 200) {
      EXPECT_FALSE(clip) << "no sound survives without its headers";
    }
  }
}

}  // namespace
}  // namespace Engine
