/*
 * Plays effect sounds and one music track through SDL_mixer, and keeps the same books with no
 * device open, when the mixer calls are skipped. A sound started by a player becomes a voice tied
 * to a mixer channel, and its start is noted in a history that TakePlayed empties. Nothing signals
 * that a sound has ended: the voice list is pruned when the next sound starts or Playing is asked,
 * and Music works out its answer on each call. Volumes are products of several factors, recomputed
 * when one changes. Open must come before loading, as it supplies the resources, and it drops
 * whatever was loaded before.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/storage/Resources.h"

namespace Engine {

namespace {

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 gives 64. The clamp matters because a volume scale above
// 1 can push the product past full volume.
int MixerLevel(float linear) {
  return static_cast<int>(std::lround(std::clamp(linear, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Negative times count as 0. Anything under half a millisecond also rounds to 0, which the music
// calls take as no fade.
int Milliseconds(float seconds) {
  return static_cast<int>(std::lround(std::max(0.f, seconds) * 1000));
}

}  // namespace

Audio::Audio(World&) {
  // Passing null refreshes every voice and the music, whichever group changed.
  mixer_.SetChanged([this](const std::string&) { RefreshVolumes(nullptr); });
}

Audio::~Audio() {
  Close();
}

// ---- device ----

bool Audio::Open(const AudioOptions& options, const Resources* resources) {
  Close();
  resources_ = resources;
  if (options.silent) {
    Log::Info("Audio: silent");
    return true;
  }
  // The subsystem is shut down later only if it was started here; one already running belongs to
  // someone else.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning("No audio ({}); sound is off", SDL_GetError());
      return false;
    }
    ownsAudioSubsystem_ = true;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
  if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("No audio device ({}); sound is off", Mix_GetError());
    Mix_Quit();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudioSubsystem_ = false;
    return false;
  }
  Mix_AllocateChannels(std::max(1, options.mixChannels));
  deviceOpen_ = true;
  Log::Info("Audio: {} Hz, {} channels", options.frequency, options.mixChannels);
  return true;
}

// Can be called in any state, even twice. Players, volumes and the suspended flag survive, so
// references to players stay good across a reopen.
void Audio::Close() {
  if (deviceOpen_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  // Samples go before the device that plays them.
  voices_.clear();
  music_.reset();
  musicPlaying_ = musicPaused_ = false;
  clips_.clear();
  if (deviceOpen_) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen_ = ownsAudioSubsystem_ = false;
}

// ---- clips ----

AudioClipPtr Audio::LoadClip(std::string_view path) {
  const std::string key(path);
  // A hit may be null: that is a remembered miss, returned without a second warning.
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  AudioClipPtr clip;
  if (!resources_ || !resources_->Exists(path, ResourceKind::Audio)) {
    Log::Warning("Audio clip '{}' not found", path);
  } else if (!deviceOpen_) {
    clip = std::make_shared<AudioClip>(key, nullptr);
  } else if (Resources::OpenFile file = resources_->OpenResource(path, ResourceKind::Audio)) {
    // The 0 leaves the file to its owner. It may close at the end of this branch because the whole
    // sound is decoded here.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file.get(), 0);
    if (chunk && chunk->alen == 0) {
      // A file cut short can load as no samples at all, which no channel will ever play.
      Mix_FreeChunk(chunk);
      Log::Warning("Audio clip '{}' cannot be decoded: it holds no sound (is the file cut short?)",
                   path);
    } else if (chunk) {
      clip = std::make_shared<AudioClip>(key, chunk);
    } else {
      Log::Warning("Audio clip '{}' cannot be decoded: {}", path, Mix_GetError());
    }
  }
  // Failures are stored as null too, until UnloadClip, ClearClips or Close drops the entry.
  clips_.emplace(key, clip);
  return clip;
}

bool Audio::IsCached(std::string_view path) const {
  return clips_.contains(std::string(path));
}

void Audio::UnloadClip(std::string_view path) {
  clips_.erase(std::string(path));
}

void Audio::ClearClips() {
  clips_.clear();
}

// ---- players ----

AudioPlayer& Audio::Player(const std::string& name, const std::string& group) {
  // The group counts only on creation; a later call with another group returns the player
  // unchanged. Each player is held by pointer, so its address survives growth of the map.
  auto it = players_.find(name);
  if (it == players_.end())
    it = players_.emplace(name, std::make_unique<AudioPlayer>(*this, name, group)).first;
  return *it->second;
}

AudioPlayer* Audio::FindPlayer(const std::string& name) const {
  auto it = players_.find(name);
  return it == players_.end() ? nullptr : it->second.get();
}

void Audio::StartVoice(AudioPlayer* player, const AudioClipPtr& clip, float volumeScale, bool loop,
                       bool oneShot) {
  Prune();
  // A scale above 1 is kept and can offset a low player volume: 0.4 x 2 in a group at 0 dB is
  // heard at 0.8.
  Voice voice{player, clip,   -1, std::isnan(volumeScale) ? 0.f : std::max(0.f, volumeScale),
              loop,   oneShot};
  if (deviceOpen_ && clip->Chunk()) {
    voice.channel = Mix_PlayChannel(-1, clip->Chunk(), loop ? -1 : 0);
    if (voice.channel < 0) {
      // Busy channels are the usual reason; anything else is worth its own words.
      if (Mix_Playing(-1) >= Mix_AllocateChannels(-1))
        Log::Warning("No free audio channel for '{}'", clip->Path());
      else
        Log::Warning("Audio clip '{}' cannot be played: {}", clip->Path(), Mix_GetError());
      // A sound that could not start enters neither the history nor the voice list.
      return;
    }
    // The channel is free again, so whatever was noted on it has ended.
    std::erase_if(voices_, [&](const Voice& v) { return v.channel == voice.channel; });
    // A channel keeps the volume of its previous sound, so it is set for each new one.
    Mix_Volume(voice.channel, MixerLevel(VoiceVolume(voice)));
  }
  Record({clip->Path(), player->Name(), player->Group(), VoiceVolume(voice), loop, oneShot});
  // Silent one-shots have no length to wait for: they are over at once.
  if (!deviceOpen_ && oneShot) return;
  voices_.push_back(std::move(voice));
}

void Audio::StopVoices(AudioPlayer* player, bool oneShotsToo) {
  std::erase_if(voices_, [&](const Voice& v) {
    if (v.player != player || (v.oneShot && !oneShotsToo)) return false;
    if (v.channel >= 0) Mix_HaltChannel(v.channel);
    return true;
  });
}

// Paused channels still count as playing in SDL_mixer, so voices outlive a suspension. A voice
// without a channel lives until it is stopped.
bool Audio::IsVoiceAlive(const Voice& voice) const {
  return voice.channel < 0 || Mix_Playing(voice.channel);
}

bool Audio::IsVoicePlaying(const AudioPlayer* player) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
    return v.player == player && !v.oneShot && IsVoiceAlive(v);
  });
}

void Audio::Prune() {
  std::erase_if(voices_, [&](const Voice& v) { return !IsVoiceAlive(v); });
}

float Audio::VoiceVolume(const Voice& voice) const {
  return voice.player->Volume() * voice.volumeScale * mixer_.Linear(voice.player->Group());
}

void Audio::RefreshVolumes(const AudioPlayer* player) {
  for (const Voice& v : voices_)
    if ((!player || v.player == player) && v.channel >= 0)
      Mix_Volume(v.channel, MixerLevel(VoiceVolume(v)));
  if (!player) ApplyMusicVolume();
}

// ---- music ----

std::unique_ptr<MusicClip> Audio::LoadMusic(const std::string& path) {
  if (!resources_ || !resources_->Exists(path, ResourceKind::Audio)) {
    Log::Warning("Music '{}' not found", path);
    return nullptr;
  }
  if (!deviceOpen_) return std::make_unique<MusicClip>(path, nullptr, nullptr);
  Resources::OpenFile file = resources_->OpenResource(path, ResourceKind::Audio);
  if (!file) return nullptr;
  // Not freed by the mixer: the stream is read while the music plays and closes after it.
  Mix_Music* music = Mix_LoadMUS_RW(file.get(), 0);
  if (!music) {
    Log::Warning("Music '{}' cannot be decoded: {}", path, Mix_GetError());
    return nullptr;
  }
  return std::make_unique<MusicClip>(path, std::move(file), music);
}

bool Audio::PlayMusic(const std::string& path, const MusicOptions& options) {
  // Applied even when the track merely plays on; the loop and fade options take effect only when
  // it is started.
  SetMusicVolume(options.volume);
  if (music_ && music_->Path() == path) {
    // Tested before `playing`, which is also true for paused music: the other order would return
    // with the track still paused.
    if (musicPaused_) {
      ResumeMusic();
      return true;
    }
    if (Music().playing) return true;
  } else {
    // Halts at once, cutting short any fade-out, so the old track is silent before the assignment
    // below frees it.
    StopMusic();
    music_ = LoadMusic(path);
    if (!music_) return false;
  }
  musicLoop_ = options.loop;
  return StartMusic(options.fadeInSeconds);
}

bool Audio::StartMusic(float fadeInSeconds) {
  musicPaused_ = false;
  if (deviceOpen_) {
    // Starting over a fade-out would wait for the fade to end.
    Mix_HaltMusic();
    ApplyMusicVolume();
    const int loops = musicLoop_ ? -1 : 0;
    const int ms = Milliseconds(fadeInSeconds);
    const int result = ms > 0 ? Mix_FadeInMusic(music_->Music(), loops, ms)
                              : Mix_PlayMusic(music_->Music(), loops);
    if (result != 0) {
      Log::Warning("Music '{}' cannot be played: {}", music_->Path(), Mix_GetError());
      musicPlaying_ = false;
      return false;
    }
    // Started and then held, so the track waits near its beginning until SetSuspended(false)
    // releases it.
    if (suspended_) Mix_PauseMusic();
  }
  musicPlaying_ = true;
  Record(
      {music_->Path(), std::string(kMusicPlayer), musicGroup_, MusicVolume(), musicLoop_, false});
  return true;
}

void Audio::StopMusic(float fadeOutSeconds) {
  if (deviceOpen_ && music_) {
    const int ms = Milliseconds(fadeOutSeconds);
    if (ms > 0 && !musicPaused_ && Mix_PlayingMusic())
      Mix_FadeOutMusic(ms);
    else
      Mix_HaltMusic();
  }
  // Cleared at once, though a fade-out may still be heard. The track stays loaded, so playing the
  // same path again needs no reload.
  musicPlaying_ = musicPaused_ = false;
}

void Audio::PauseMusic() {
  if (!Music().playing || musicPaused_) return;
  if (deviceOpen_) Mix_PauseMusic();
  musicPaused_ = true;
}

void Audio::ResumeMusic() {
  if (!musicPaused_) return;
  // While suspended only the flag changes; the end of the suspension then resumes the music.
  if (deviceOpen_ && !suspended_) Mix_ResumeMusic();
  musicPaused_ = false;
}

void Audio::SetSuspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (!deviceOpen_) return;
  if (suspended) {
    Mix_PauseMusic();
    Mix_Pause(-1);
    return;
  }
  Mix_Resume(-1);
  if (!musicPaused_) Mix_ResumeMusic();
}

void Audio::SetMusicVolume(float volume) {
  // NaN would pass through the clamp, so it is turned into silence first.
  musicVolume_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
  ApplyMusicVolume();
}

void Audio::SetMusicGroup(std::string group) {
  musicGroup_ = std::move(group);
  ApplyMusicVolume();
}

float Audio::MusicVolume() const {
  return musicVolume_ * mixer_.Linear(musicGroup_);
}

void Audio::ApplyMusicVolume() {
  if (deviceOpen_) Mix_VolumeMusic(MixerLevel(MusicVolume()));
}

// Ask this rather than musicPlaying_, which stays true after a track that does not loop has run
// out.
MusicState Audio::Music() const {
  MusicState state;
  if (music_) state.clip = music_->Path();
  // A track that does not loop ends by itself on a device.
  state.playing = musicPlaying_ && (!deviceOpen_ || musicPaused_ || Mix_PlayingMusic());
  state.paused = state.playing && musicPaused_;
  state.loop = musicLoop_;
  state.volume = musicVolume_;
  state.effectiveVolume = MusicVolume();
  return state;
}

// ---- queries ----

std::vector<PlayingSound> Audio::Playing() {
  Prune();
  std::vector<PlayingSound> out;
  if (const MusicState m = Music(); m.playing)
    out.push_back(
        {m.clip, std::string(kMusicPlayer), musicGroup_, m.effectiveVolume, m.loop, false});
  for (const Voice& v : voices_)
    out.push_back(
        {v.clip->Path(), v.player->Name(), v.player->Group(), VoiceVolume(v), v.loop, v.oneShot});
  return out;
}

std::vector<PlayingSound> Audio::TakePlayed() {
  std::vector<PlayingSound> out = std::move(played_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  played_.clear();
  return out;
}

void Audio::Record(PlayingSound sound) {
  // When full, the oldest entry makes room: the 1001st sound pushes out the first.
  if (played_.size() >= kHistoryLimit) played_.erase(played_.begin());
  played_.push_back(std::move(sound));
}

}  // namespace Engine
