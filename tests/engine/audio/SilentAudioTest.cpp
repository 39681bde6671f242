// Audio without a device: clips, players, music and the mixer keep every decision so it can be
// asked what plays, how loud, and whether it loops.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioFixture.h"
#include "engine/audio/Decibels.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

class SilentAudioTest : public Testing::AudioTest {
 protected:
  // The base class is complete by now, so its folder and audio can be used here. Plain text can
  // stand in for the ogg files because silent mode does not decode them.
  SilentAudioTest() {
    WriteResource("Sounds/Sfx/WRONG_1.ogg", "not decoded in silent mode");
    WriteResource("Sounds/Sfx/OBJ_FIND_2.wav", Testing::WaveFile());
    WriteResource("Sounds/Bgm/THEME_MUSIC_1.ogg", "music");
    WriteResource("Sounds/Bgm/OTHER.ogg", "music");
    EXPECT_TRUE(audio.Open({.silent = true}, &resources));
  }
};

// The linear volume is 10 to the power of decibels / 20: -20 gives 0.1 and -40 gives 0.01. Levels
// from -80 down count as silence, and +6, which would be about 2, is held at 1.
TEST(DecibelsTest, ConvertToLinearVolumes) {
  struct Case {
    float decibels, linear;
  };
  const Case cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f},
                        {-80, 0}, {-138.155f, 0},   {-200, 0},   {6, 1}};
  for (const Case& c : cases)
    EXPECT_NEAR(DecibelsToLinear(c.decibels), c.linear, 1e-4) << c.decibels;
}

TEST_F(SilentAudioTest, ClipsAreCachedByPathAndMissesAreReportedOnce) {
  EXPECT_TRUE(audio.IsSilent());
  LogCapture log;
  const AudioClipPtr wrong = audio.LoadClip("Sounds/Sfx/WRONG_1");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->Path(), "Sounds/Sfx/WRONG_1");
  EXPECT_EQ(wrong->Chunk(), nullptr) << "silent clips are not decoded";
  // Equal pointers show that the second load returned the cached clip.
  EXPECT_EQ(audio.LoadClip("Sounds/Sfx/WRONG_1"), wrong);

  EXPECT_FALSE(audio.LoadClip("Sounds/Sfx/NOPE"));
  EXPECT_FALSE(audio.LoadClip("Sounds/Sfx/NOPE"));
  // The miss itself is remembered, which is why the second request above adds no warning.
  EXPECT_TRUE(audio.IsCached("Sounds/Sfx/NOPE"));
  int warnings = 0;
  for (const LogLine& line : log.Lines())
    if (line.level == LogLevel::Warning && line.text == "Audio clip 'Sounds/Sfx/NOPE' not found")
      ++warnings;
  EXPECT_EQ(warnings, 1);

  EXPECT_FALSE(audio.LoadClip("../outside")) << "a path leaving the resources is refused";

  audio.UnloadClip("Sounds/Sfx/WRONG_1");
  EXPECT_FALSE(audio.IsCached("Sounds/Sfx/WRONG_1"));
  // The old pointer is kept to show that a load after unloading makes a new clip.
  EXPECT_NE(audio.LoadClip("Sounds/Sfx/WRONG_1"), wrong);
}

TEST_F(SilentAudioTest, WithoutResourcesEveryClipIsMissing) {
  // Opening again replaces the resources given in the constructor, so a file that does exist in
  // the folder is no longer found.
  audio.Open({.silent = true}, nullptr);
  LogCapture log;
  EXPECT_FALSE(audio.LoadClip("Sounds/Sfx/WRONG_1"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio clip 'Sounds/Sfx/WRONG_1' not found"));
  EXPECT_FALSE(audio.PlayMusic("Sounds/Bgm/THEME_MUSIC_1"));
}

TEST_F(SilentAudioTest, OneShotsPlayOverTheLoopAndAreRecorded) {
  AudioPlayer& sfx = audio.Player("sfx", "SFX");
  // Asking again by name returns the same player, even without the group, while FindPlayer does
  // not create one.
  EXPECT_EQ(&audio.Player("sfx"), &sfx);
  EXPECT_EQ(audio.FindPlayer("voice"), nullptr);
  sfx.SetVolume(0.8f);
  sfx.SetClip(audio.LoadClip("Sounds/Sfx/OBJ_FIND_2"));
  sfx.SetLoop(true);
  sfx.Play();
  sfx.PlayOneShot(audio.LoadClip("Sounds/Sfx/WRONG_1"), 0.5f);
  sfx.PlayOneShot(nullptr);  // a missing clip plays nothing

  EXPECT_TRUE(sfx.IsPlaying());
  // TakePlayed hands over the sounds started since it was last called, in starting order, and
  // empties the record. The null one-shot left no entry.
  const std::vector<PlayingSound> played = audio.TakePlayed();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], (PlayingSound{"Sounds/Sfx/OBJ_FIND_2", "sfx", "SFX", 0.8f, true, false}));
  EXPECT_EQ(played[1].clip, "Sounds/Sfx/WRONG_1");
  EXPECT_TRUE(played[1].oneShot);
  // A one-shot's own volume multiplies the player's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
  EXPECT_TRUE(audio.TakePlayed().empty());

  // Playing lists what sounds now, unlike TakePlayed, which lists what was started.
  const std::vector<PlayingSound> now = audio.Playing();
  ASSERT_EQ(now.size(), 1u) << "a silent one-shot is over at once";
  EXPECT_TRUE(now[0].loop);

  sfx.Stop();
  EXPECT_FALSE(sfx.IsPlaying());
  EXPECT_TRUE(audio.Playing().empty());
}

TEST_F(SilentAudioTest, PlayRestartsAndANewClipStopsTheOldOne) {
  AudioPlayer& voice = audio.Player("voice", "VOICE");
  voice.SetClip(audio.LoadClip("Sounds/Sfx/OBJ_FIND_2"));
  voice.Play();
  voice.Play();
  // The second Play replaces the first sound instead of adding to it, so one is playing although
  // two starts are recorded.
  EXPECT_EQ(audio.Playing().size(), 1u);
  EXPECT_EQ(audio.TakePlayed().size(), 2u);
  voice.SetClip(audio.LoadClip("Sounds/Sfx/WRONG_1"));
  EXPECT_FALSE(voice.IsPlaying());
  voice.SetClip(nullptr);
  // With no clip set, Play does nothing.
  voice.Play();
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(SilentAudioTest, GroupLevelsInDecibelsScaleTheirPlayersOnly) {
  AudioPlayer& sfx = audio.Player("sfx", "SFX");
  AudioPlayer& voice = audio.Player("voice", "VOICE");
  for (AudioPlayer* p : {&sfx, &voice}) {
    p->SetClip(audio.LoadClip("Sounds/Sfx/OBJ_FIND_2"));
    p->SetLoop(true);
    p->Play();
  }
  audio.PlayMusic("Sounds/Bgm/THEME_MUSIC_1");
  EXPECT_TRUE(audio.Mixer().SetDecibels("SFX", -20));
  // std::log is the natural logarithm, so this is 20 * -0.693 = -13.86 dB, a linear volume of
  // about 0.203. The checks below reach the same number as 10 to the power of -0.693.
  EXPECT_TRUE(audio.Mixer().SetDecibels("BGM", 20 * std::log(0.5f)));  // about -13.9 dB

  auto volumeOf = [&](const std::string& player) {
    for (const PlayingSound& s : audio.Playing())
      if (s.player == player) return s.volume;
    // No volume is negative, so -1 means the player is not sounding.
    return -1.f;
  };
  EXPECT_NEAR(volumeOf("sfx"), 0.1f, 1e-5);
  // VOICE has no level yet and counts as 0 dB, so the SFX change leaves this player at full
  // volume.
  EXPECT_FLOAT_EQ(volumeOf("voice"), 1);
  EXPECT_NEAR(volumeOf("music"), std::pow(10.f, std::log(0.5f)), 1e-4);
  EXPECT_NEAR(audio.Music().effectiveVolume, std::pow(10.f, std::log(0.5f)), 1e-4);
  // The track keeps the volume it was asked to play at; the group level shows in effectiveVolume
  // alone.
  EXPECT_FLOAT_EQ(audio.Music().volume, 1);

  audio.Mixer().SetDecibels("VOICE", -80);
  // Zero rather than -1: a muted sound goes on playing and stays in the list.
  EXPECT_EQ(volumeOf("voice"), 0);
  EXPECT_FLOAT_EQ(audio.Mixer().Decibels("VOICE"), -80);
  EXPECT_FLOAT_EQ(audio.Mixer().Decibels("UNSET"), 0);

  LogCapture log;
  // A level that is not a number is refused with one log line, and the group keeps its -20 dB.
  EXPECT_FALSE(audio.Mixer().SetDecibels("SFX", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FLOAT_EQ(audio.Mixer().Decibels("SFX"), -20);
  EXPECT_EQ(log.Lines().size(), 1u);

  // Changing the group acts on the sound already playing, which takes on the -20 dB of SFX without
  // a new Play.
  voice.SetGroup("SFX");
  EXPECT_NEAR(volumeOf("voice"), 0.1f, 1e-5);
  voice.SetVolume(3);
  EXPECT_FLOAT_EQ(voice.Volume(), 1) << "volumes stay within 0..1";
}

TEST_F(SilentAudioTest, MusicLoopsAndTheSameTrackPlaysOn) {
  ASSERT_TRUE(audio.PlayMusic("Sounds/Bgm/THEME_MUSIC_1", {.loop = true, .volume = 0.7f}));
  MusicState m = audio.Music();
  EXPECT_EQ(m.clip, "Sounds/Bgm/THEME_MUSIC_1");
  EXPECT_TRUE(m.playing);
  EXPECT_TRUE(m.loop);
  EXPECT_FLOAT_EQ(m.volume, 0.7f);
  // Taking the record here empties it, so the checks below see just what later calls start.
  ASSERT_EQ(audio.TakePlayed().size(), 1u);

  EXPECT_TRUE(audio.PlayMusic("Sounds/Bgm/THEME_MUSIC_1"));
  EXPECT_TRUE(audio.TakePlayed().empty()) << "already playing: not restarted";

  audio.PauseMusic();
  EXPECT_TRUE(audio.Music().paused);
  // PlayMusic on the paused track resumes it in place, so no new start is recorded.
  EXPECT_TRUE(audio.PlayMusic("Sounds/Bgm/THEME_MUSIC_1"));
  EXPECT_FALSE(audio.Music().paused) << "a paused track resumes";
  EXPECT_TRUE(audio.TakePlayed().empty());

  // Even with a fade of 1.5 s the music counts as stopped at once, but its clip name is kept.
  audio.StopMusic(1.5f);
  EXPECT_FALSE(audio.Music().playing);
  EXPECT_EQ(audio.Music().clip, "Sounds/Bgm/THEME_MUSIC_1");
  ASSERT_TRUE(audio.PlayMusic("Sounds/Bgm/THEME_MUSIC_1", {.loop = false}));
  const std::vector<PlayingSound> restarted = audio.TakePlayed();
  ASSERT_EQ(restarted.size(), 1u) << "a stopped track starts again";
  EXPECT_FALSE(restarted[0].loop);
  EXPECT_EQ(restarted[0].player, Audio::kMusicPlayer);
  EXPECT_EQ(restarted[0].group, "BGM");

  // Another track takes over directly, with no StopMusic in between.
  ASSERT_TRUE(audio.PlayMusic("Sounds/Bgm/OTHER"));
  EXPECT_EQ(audio.Music().clip, "Sounds/Bgm/OTHER");
  EXPECT_TRUE(audio.Music().playing);
}

TEST_F(SilentAudioTest, MissingMusicStopsWhatPlayedAndSaysSo) {
  audio.PlayMusic("Sounds/Bgm/THEME_MUSIC_1");
  LogCapture log;
  // A failed request still ends the current track and clears its name, so the old music does not
  // play on.
  EXPECT_FALSE(audio.PlayMusic("Sounds/Bgm/NOPE"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Music 'Sounds/Bgm/NOPE' not found"));
  const MusicState m = audio.Music();
  EXPECT_FALSE(m.playing);
  EXPECT_EQ(m.clip, "");
  audio.PauseMusic();
  // With no track left, pausing and resuming must not bring the old one back.
  audio.ResumeMusic();
  EXPECT_FALSE(audio.Music().playing);
}

}  // namespace
}  // namespace Engine
