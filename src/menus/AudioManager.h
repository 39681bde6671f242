#pragma once
// The game's audio service: music and effects by clip name, and the three volumes, which persist
// through Save only. Music and effects go through the engine's mixer groups "BGM" and "SFX",
// whose levels follow the volumes in decibels (see PercentToMixerVolume).
//
// One instance for the whole run, made on first use from the "AudioManager" template and kept
// across screens; a second one destroys itself. While the game has no focus (the player is in
// another app) everything it plays is held. Main thread only.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Audio;
class AudioMixer;
class AudioPlayer;
}  // namespace Engine

class AudioManager final : public Engine::Component {
 public:
  static constexpr const char* kTemplateName = "AudioManager";
  static constexpr float DefaultBgmVolume = 1;
  static constexpr float DefaultSfxVolume = 1;
  static constexpr float DefaultVoiceVolume = 1;
  static constexpr float DefaultBgmVolumeScale = 1;
  static constexpr float DefaultSfxVolumeScale = 1;
  static constexpr float DefaultVoiceVolumeScale = 1;
  static constexpr const char* PREF_BGM_VOLUME = "BGM_VOLUME";
  static constexpr const char* PREF_SFX_VOLUME = "SFX_VOLUME";
  static constexpr const char* PREF_VOICE_VOLUME = "VOICE_VOLUME";
  static constexpr const char* kBgmGroup = "BGM";
  static constexpr const char* kSfxGroup = "SFX";
  static constexpr const char* kVoiceGroup = "VOICE";

  // -1: not yet read from the settings store.
  static float bgmVolume;
  static float sfxVolume;
  static float voiceVolume;
  // The multiplier of the last music request.
  static float bgmVolumeScale;

  // The live instance, made from the template when there is none; null (with an error) only
  // when no game world runs.
  static AudioManager* Instance();
  // The live instance or null; never creates one.
  static AudioManager* Existing();

  static float BgmVolume();
  static void SetBgmVolume(float value);
  static float SfxVolume();
  static void SetSfxVolume(float value);
  static float VoiceVolume();
  // Stores the three volumes and writes the settings store.
  static void Save();
  // 20 ln(max(0.001, level)) decibels.
  static float PercentToMixerVolume(float soundLevel);

  void PlayBgm(const std::string& audioName, float volumeScale = 1);
  void PlaySfx(const std::string& audioName, float volumeScale = 1, bool oneShot = true,
               bool isLoop = false);
  // Decodes these effects now, so their first play starts on the frame it is asked for rather
  // than after a decode in the middle of play.
  void PreloadSfx(std::initializer_list<std::string_view> audioNames);
  void PlayButtonTapSfx();
  void StopSfx();
  void PauseBgm(bool pause);
  void ClearCache() { m_AudioDict.clear(); }

  // Forgets the volumes and the instance, as at a fresh start (tests).
  static void ResetForNewRun();

  std::string m_BgmPath = "Sounds/Bgm";
  std::string m_SfxPath = "Sounds/Sfx";
  std::string m_VoicePath = "Sounds/Voice";
  std::string m_ButtonTapSfx = "sfx_button_tap";
  // Names of the engine players that stand for the effects and voice sources.
  std::string m_SfxSource = "sfx";
  std::string m_VoiceSource = "voice";
  // Clips by name; a missing clip stays cached as null so it is looked for once.
  std::map<std::string, Engine::AudioClipPtr> m_AudioDict;
  bool m_PauseBgm = false;

 protected:
  void Awake() override;

 private:
  // The cached clip of an effect, loaded on first use.
  std::map<std::string, Engine::AudioClipPtr>::iterator SfxClip(const std::string& audioName);
  Engine::Audio& Audio() const;
  Engine::AudioMixer& Mixer() const;
  Engine::AudioPlayer& SfxPlayer() const;
  void PlayBgmClip(const std::string& path, float volumeScale);

  static Engine::Ref<AudioManager> instance;
};
