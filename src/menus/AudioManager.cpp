/*
 * Keeps the sound levels as statics and drives one shared component that plays music and effects
 * through the engine's audio. A getter fetches its level from the settings store on first use, and
 * the music and effects setters pass theirs on to the mixer, building the component if a world
 * runs without one. Music goes from PlayBgm to PlayBgmClip, while effects go through the cache of
 * SfxClip to a single player. Awake and the setters reach each other by way of Instance(), so the
 * order in which the statics are assigned matters.
 */
#include "menus/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "menus/AudioManagerTemplate.h"

float AudioManager::bgmVolume = -1;
float AudioManager::sfxVolume = -1;
float AudioManager::voiceVolume = -1;
float AudioManager::bgmVolumeScale = 1;
Engine::Ref<AudioManager> AudioManager::instance;

namespace {
// Without a store the fallback is returned and the getters then keep it as the level, so a store
// that appears later is not read until ResetForNewRun.
float StoredFloat(const char* key, float fallback) {
  Engine::SettingsStore* store = Engine::SettingsStore::Current();
  return store ? store->GetFloat(key, fallback) : fallback;
}

std::string ClipName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}
}  // namespace

AudioManager* AudioManager::Existing() {
  return instance.Get();
}

AudioManager* AudioManager::Instance() {
  if (AudioManager* live = instance.Get()) return live;
  Engine::World* world = Engine::World::Instance();
  if (!world) {
    Engine::Log::Error("The audio service needs a running game");
    return nullptr;
  }
  Engine::GameObject& root = world->Instantiate(BuildAudioManager);
  // Claimed here as well as in Awake: inside a template being built, Awake runs later.
  instance = root.GetComponent<AudioManager>();
  world->DontDestroyOnLoad(root);
  return instance.Get();
}

void AudioManager::Awake() {
  // A second copy leaves before it touches the volumes or the focus, so the live instance keeps
  // its state.
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  // Set before the levels are applied: SetBgmVolume asks Instance() for the service, which would
  // build another one if this one were not yet known.
  instance = this;
  GetWorld().DontDestroyOnLoad(GetGameObject());
  // The stored levels hold from the first sound on, not only once a settings screen reads them.
  SetBgmVolume(BgmVolume());
  SetSfxVolume(SfxVolume());
  // Only fills the cached level; no mixer group is set for it.
  VoiceVolume();
  // Nothing is heard while the player is in another app; it goes on where it was on return.
  if (auto* input = GetWorld().FindService<Engine::Input>()) {
    // The focus as it is now is applied first, then the subscription follows its changes.
    Audio().SetSuspended(!input->HasFocus());
    input->applicationFocus.Add([this](bool has) { Audio().SetSuspended(!has); }, this);
  }
}

void AudioManager::ResetForNewRun() {
  // With -1 the next getter reads the store again. Resetting the reference below does not destroy
  // the object it pointed to.
  bgmVolume = sfxVolume = voiceVolume = -1;
  bgmVolumeScale = 1;
  instance.Reset();
}

Engine::Audio& AudioManager::Audio() const {
  return Engine::Audio::Of(GetWorld());
}

Engine::AudioMixer& AudioManager::Mixer() const {
  return Audio().Mixer();
}

Engine::AudioPlayer& AudioManager::SfxPlayer() const {
  return Audio().Player(m_SfxSource, kSfxGroup);
}

// The natural logarithm is used: level 1 gives 0 dB, 0.5 about -13.9 dB. The floor of 0.001 keeps
// the logarithm finite, so level 0 gives about -138 dB.
float AudioManager::PercentToMixerVolume(float soundLevel) {
  return 20.f * std::log(std::max(0.001f, soundLevel));
}

float AudioManager::BgmVolume() {
  if (bgmVolume == -1) SetBgmVolume(StoredFloat(PREF_BGM_VOLUME, DefaultBgmVolume));
  return bgmVolume;
}

void AudioManager::SetBgmVolume(float value) {
  // Assigned before Instance() is called, which may build the service and run its Awake: that
  // finds this value, where a remaining -1 would make it load the stored level. With no world the
  // value is just kept, and Awake applies it later.
  bgmVolume = value;
  if (AudioManager* self = Engine::World::Instance() ? Instance() : nullptr) {
    // The scale of the last music request still counts here: level 0.5 with scale 0.8 gives a
    // music volume of 0.4, while the mixer group follows the level alone.
    self->Audio().SetMusicVolume(DefaultBgmVolumeScale * value * bgmVolumeScale);
    self->Mixer().SetDecibels(kBgmGroup, PercentToMixerVolume(value));
  }
}

float AudioManager::SfxVolume() {
  if (sfxVolume == -1) SetSfxVolume(StoredFloat(PREF_SFX_VOLUME, DefaultSfxVolume));
  return sfxVolume;
}

void AudioManager::SetSfxVolume(float value) {
  sfxVolume = value;
  if (AudioManager* self = Engine::World::Instance() ? Instance() : nullptr)
    self->Mixer().SetDecibels(kSfxGroup, PercentToMixerVolume(value));
}

float AudioManager::VoiceVolume() {
  if (voiceVolume == -1) voiceVolume = StoredFloat(PREF_VOICE_VOLUME, DefaultVoiceVolume);
  return voiceVolume;
}

void AudioManager::Save() {
  Engine::SettingsStore* store = Engine::SettingsStore::Current();
  if (!store) {
    Engine::Log::Warning("No settings store: the volumes are not saved");
    return;
  }
  // Read through the getters, so a level nobody has asked for yet is loaded first and its -1
  // marker is not written to the store.
  store->SetFloat(PREF_BGM_VOLUME, BgmVolume());
  store->SetFloat(PREF_SFX_VOLUME, SfxVolume());
  store->SetFloat(PREF_VOICE_VOLUME, VoiceVolume());
  store->Save();
}

void AudioManager::PlayBgm(const std::string& audioName, float) {
  Engine::Audio& audio = Audio();
  const Engine::MusicState music = audio.Music();
  // The playing clip is known by its full path and the request by name, so only the last part is
  // compared: "Sounds/Bgm/theme" matches "theme". A theme that is already sounding is left alone.
  if (!music.clip.empty() && ClipName(music.clip) == audioName) {
    if (!music.playing || music.paused) {
      Engine::MusicOptions options;
      options.volume = music.volume;
      audio.PlayMusic(music.clip, options);
    }
    return;
  }
  if (!music.clip.empty()) audio.StopMusic();
  // The scale asked for is not used on this path: a new theme starts at the plain volume.
  PlayBgmClip(m_BgmPath + "/" + audioName, 1);
}

void AudioManager::PlayBgmClip(const std::string& path, float volumeScale) {
  // Remembered so that a later SetBgmVolume keeps the same scale.
  bgmVolumeScale = volumeScale;
  const float volume = BgmVolume() * DefaultBgmVolumeScale * volumeScale;
  Engine::Audio& audio = Audio();
  audio.SetMusicVolume(volume);
  const Engine::MusicState music = audio.Music();
  // Checked after the volume is set: a clip that is already playing takes the new volume without
  // being started again.
  if (music.clip == path && music.playing) return;
  Engine::MusicOptions options;
  options.volume = volume;
  audio.PlayMusic(path, options);
}

std::map<std::string, Engine::AudioClipPtr>::iterator AudioManager::SfxClip(
    const std::string& audioName) {
  auto it = m_AudioDict.find(audioName);
  if (it == m_AudioDict.end()) {
    const std::string path = m_SfxPath + "/" + audioName;
    Engine::AudioClipPtr clip = Audio().LoadClip(path);
    if (!clip) Engine::Log::Error("audioclip not found " + path);
    it = m_AudioDict.emplace(audioName, std::move(clip)).first;
  }
  // Adding other clips leaves this iterator valid, as std::map guarantees; ClearCache ends its
  // validity.
  return it;
}

void AudioManager::PreloadSfx(std::initializer_list<std::string_view> audioNames) {
  for (std::string_view name : audioNames) SfxClip(std::string(name));
}

void AudioManager::PlaySfx(const std::string& audioName, float volumeScale, bool oneShot,
                           bool isLoop) {
  auto it = SfxClip(audioName);
  Engine::AudioPlayer& player = SfxPlayer();
  player.SetVolume(DefaultSfxVolumeScale * volumeScale);
  // A name whose clip did not load ends here in silence; its error was logged when the null was
  // cached.
  if (!it->second) return;
  if (oneShot) {
    player.PlayOneShot(it->second, volumeScale);
  } else {
    // Loop and clip are set on the one effects player, so the next call of this branch replaces a
    // looping effect, and StopSfx ends it.
    player.SetLoop(isLoop);
    player.SetClip(it->second);
    player.Play();
  }
}

void AudioManager::PlayButtonTapSfx() {
  PlaySfx(m_ButtonTapSfx, 1, true, false);
}

void AudioManager::StopSfx() {
  SfxPlayer().Stop();
}

void AudioManager::PauseBgm(bool pause) {
  m_PauseBgm = pause;
  if (pause)
    Audio().PauseMusic();
  else
    Audio().ResumeMusic();
}
