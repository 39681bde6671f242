/*
 * Exercises the audio service against silent engine audio: the level-to-decibel formula, the
 * single persistent instance, volumes kept over a restart, and how themes and effects start.
 * Volumes go in through static calls, and the results are read from the mixer, the music state and
 * the list of sounds played since the last TakePlayed. Restart ends the run and begins another on
 * the same settings file, so a level that was set but not saved is lost there.
 */
#include "menus/AudioManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"

namespace {

using Testing::MenusTest;

struct DecibelCase {
  float level;
  float decibels;
};

TEST(PercentToMixerVolumeTest, TwentyTimesTheNaturalLogarithmClampedAtOneThousandth) {
  // 20 * ln(0.5) is -13.8629, where a base 10 logarithm would give about -6. Zero and negative
  // levels count as 0.001, which gives 20 * ln(0.001) = -138.1551. Nothing clamps at the top, so
  // level 2 gives +13.8629.
  const DecibelCase cases[] = {
      {1.f, 0.f},         {0.5f, -13.8629f}, {0.f, -138.1551f}, {0.001f, -138.1551f},
      {-1.f, -138.1551f}, {0.1f, -46.0517f}, {2.f, 13.8629f},
  };
  for (const DecibelCase& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_NEAR(AudioManager::PercentToMixerVolume(c.level), c.decibels, 1e-3);
  }
}

TEST_F(MenusTest, TheServiceIsMadeFromItsTemplateOnceAndOutlivesScenes) {
  world->RegisterScene("Home", [](Engine::Scene&) {});
  AudioManager* first = AudioManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject().Name(), "AudioManager");
  EXPECT_TRUE(first->GetGameObject().GetScene().IsPersistent());
  EXPECT_EQ(AudioManager::Instance(), first);

  Engine::GameObject& other = Object("Another");
  // A second component must not take the first one's place: after the scene change its object is
  // gone and Existing still gives the first.
  other.AddComponent<AudioManager>();
  world->LoadScene("Home");
  Steps(2);
  EXPECT_EQ(world->FindObject("Another"), nullptr);
  EXPECT_EQ(AudioManager::Existing(), first);
}

TEST_F(MenusTest, AFreshInstallReadsFullVolumesAndSetsTheMixer) {
  EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 1);
  EXPECT_FLOAT_EQ(AudioManager::SfxVolume(), 1);
  EXPECT_FLOAT_EQ(AudioManager::VoiceVolume(), 1);
  EXPECT_FLOAT_EQ(Audio().Mixer().Decibels("BGM"), 0);
  EXPECT_FLOAT_EQ(Audio().Mixer().Decibels("SFX"), 0);
}

TEST_F(MenusTest, VolumesPersistOnlyThroughSave) {
  AudioManager::SetBgmVolume(0.5f);
  AudioManager::SetSfxVolume(0.25f);
  EXPECT_NEAR(Audio().Mixer().Decibels("BGM"), -13.8629f, 1e-3);
  // The mixer follows a set at once, before any Save: 20 * ln(0.25) = -27.7259.
  EXPECT_NEAR(Audio().Mixer().Decibels("SFX"), -27.7259f, 1e-3);
  Restart();
  EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 1);

  AudioManager::SetBgmVolume(0.5f);
  AudioManager::Save();
  EXPECT_FLOAT_EQ(StoredOnDisk("BGM_VOLUME"), 0.5f);
  // StoredOnDisk gives -99 for a missing key, so reading 1 shows that Save also writes the levels
  // nobody set in this run.
  EXPECT_FLOAT_EQ(StoredOnDisk("SFX_VOLUME"), 1);
  EXPECT_FLOAT_EQ(StoredOnDisk("VOICE_VOLUME"), 1);
  Restart();
  EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 0.5f);
  // Read from the store, the level reaches the mixer too.
  EXPECT_NEAR(Audio().Mixer().Decibels("BGM"), -13.8629f, 1e-3);
}

TEST_F(MenusTest, StoredVolumesApplyAsSoonAsTheServiceStarts) {
  AudioManager::SetBgmVolume(0.5f);
  AudioManager::SetSfxVolume(0);
  AudioManager::Save();
  Restart();
  // Nothing asks for a volume: the first effect alone must already be silent.
  AudioManager::Instance()->PlaySfx("OBJ_FIND_2", 1, true, false);
  EXPECT_NEAR(Audio().Mixer().Decibels("SFX"), AudioManager::PercentToMixerVolume(0), 1e-3);
  EXPECT_NEAR(Audio().Mixer().Decibels("BGM"), -13.8629f, 1e-3);
  const auto played = Audio().TakePlayed();
  ASSERT_EQ(played.size(), 1u);
  // Level 0 is clamped to 0.001 and not to true silence, so the bound sits just above that instead
  // of at 0.
  EXPECT_LT(played[0].volume, 0.002f) << "heard at the stored level, not at full volume";
}

TEST_F(MenusTest, ThemeMusicAlreadyPlayingIsNotRestarted) {
  AudioManager::SetBgmVolume(0.5f);
  AudioManager& audio = *AudioManager::Instance();
  audio.PlayBgm("THEME_MUSIC_1", 1);
  audio.PlayBgm("THEME_MUSIC_1", 1);
  auto played = Audio().TakePlayed();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, "Sounds/Bgm/THEME_MUSIC_1");
  EXPECT_FLOAT_EQ(Audio().Music().volume, 0.5f);
  EXPECT_TRUE(Audio().Music().playing);

  // A stopped theme of the same name is started again; another name replaces it.
  Audio().StopMusic();
  audio.PlayBgm("THEME_MUSIC_1", 1);
  EXPECT_TRUE(Audio().Music().playing);
  audio.PlayBgm("THEME_MUSIC_2", 0.3f);  // the scale is not used for a new theme
  played = Audio().TakePlayed();
  // The first TakePlayed emptied the list, so these two are the restarted first theme and the
  // second theme.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1].clip, "Sounds/Bgm/THEME_MUSIC_2");
  // With the 0.3 scale applied this would be 0.15.
  EXPECT_FLOAT_EQ(Audio().Music().volume, 0.5f);
  EXPECT_FLOAT_EQ(AudioManager::bgmVolumeScale, 1);
}

TEST_F(MenusTest, EffectsAreLoadedOnceByNameEvenWhenMissing) {
  AudioManager& audio = *AudioManager::Instance();
  audio.PlaySfx("OBJ_FIND_2");
  // Dropping the clip from the engine's cache makes a second load visible: it would put the clip
  // back and IsCached would be true.
  Audio().UnloadClip("Sounds/Sfx/OBJ_FIND_2");
  audio.PlaySfx("OBJ_FIND_2");
  EXPECT_FALSE(Audio().IsCached("Sounds/Sfx/OBJ_FIND_2"));  // served from the service's own cache
  const auto played = Audio().TakePlayed();
  ASSERT_EQ(played.size(), 2u);
  for (const auto& sound : played) {
    EXPECT_EQ(sound.clip, "Sounds/Sfx/OBJ_FIND_2");
    EXPECT_TRUE(sound.oneShot);
    EXPECT_EQ(sound.group, "SFX");
  }

  audio.PlaySfx("NOT_THERE");
  audio.PlaySfx("NOT_THERE");
  int errors = 0;
  for (const auto& line : log.Lines())
    if (line.level == Engine::LogLevel::Error &&
        line.text == "audioclip not found Sounds/Sfx/NOT_THERE")
      ++errors;
  // Two plays but one error: the failed lookup is remembered as well, so the second play does not
  // search again.
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(Audio().TakePlayed().empty());
}

TEST_F(MenusTest, ALoopingEffectUsesThePlayersOwnClip) {
  AudioManager& audio = *AudioManager::Instance();
  // The last two arguments make it loop and keep it from being a one-shot, so it goes on until
  // StopSfx.
  audio.PlaySfx("OBJ_FIND_2", 0.5f, false, true);
  const auto playing = Audio().Playing();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_TRUE(playing[0].loop);
  EXPECT_FALSE(playing[0].oneShot);
  EXPECT_FLOAT_EQ(playing[0].volume, 0.5f);
  audio.StopSfx();
  EXPECT_TRUE(Audio().Playing().empty());
}

}  // namespace
