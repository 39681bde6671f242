#pragma once
// The audio service of a world: effect clips cached by resource path, one music stream, effect
// players and the mixer (SDL_mixer underneath).
//
// Silent mode (headless runs, tests, or when no device opens) plays nothing but keeps every
// decision: what each player and the music play, at which volume, looping or not, so tests and
// the automation bridge can ask. Silent clips are never decoded, so one that does not last
// forever (not looping) still counts as playing until it is stopped or replaced, and a one-shot
// is over at once (it shows in the played history only).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/World.h"

namespace Engine {

class Resources;

struct AudioOptions {
  bool silent = false;
  int frequency = 44100;
  int mixChannels = 32;  // sounds at once, music aside
};

struct MusicOptions {
  bool loop = true;
  float volume = 1;
  float fadeInSeconds = 0;
};

// A sound that plays, or (in the history) one that was started.
struct PlayingSound {
  std::string clip;    // resource path
  std::string player;  // kMusicPlayer for the music
  std::string group;
  float volume = 1;  // heard volume: player or music volume x scale x group
  bool loop = false;
  bool oneShot = false;
  bool operator==(const PlayingSound&) const = default;
};

struct MusicState {
  std::string clip;  // empty when no music is loaded
  bool playing = false;
  bool paused = false;
  bool loop = false;
  float volume = 1;           // the music's own
  float effectiveVolume = 1;  // times its group
};

class Audio final : public WorldService {
 public:
  static constexpr std::string_view kMusicPlayer = "music";
  static constexpr std::size_t kHistoryLimit = 1000;

  explicit Audio(World& world);
  ~Audio() override;
  static Audio& Of(World& world) { return world.Service<Audio>(); }

  // Opens the device, or silent mode when asked. False, with a warning, when the device does
  // not open: the service then runs silent.
  bool Open(const AudioOptions& options, const Resources* resources);
  void Close();
  bool IsSilent() const { return !deviceOpen_; }

  // The cached clip of a resource path (loaded on first use); null, with one warning, when it is
  // missing or damaged. The miss is cached too: packaged resources do not change.
  AudioClipPtr LoadClip(std::string_view path);
  bool IsCached(std::string_view path) const;
  void UnloadClip(std::string_view path);
  void ClearClips();

  // The player of that name, made on first use in `group`.
  AudioPlayer& Player(const std::string& name, const std::string& group = "SFX");
  AudioPlayer* FindPlayer(const std::string& name) const;

  // Plays music from a resource path. The music already loaded from that path plays on (or is
  // started again when stopped, resumed when paused); another one is stopped and unloaded
  // first. False, with a warning, when the clip is missing or damaged.
  bool PlayMusic(const std::string& path, const MusicOptions& options = {});
  void StopMusic(float fadeOutSeconds = 0);
  void PauseMusic();
  void ResumeMusic();
  // Holds the music and the sounds playing while the app is away (no focus, in the background)
  // and lets them go on where they were when it comes back. Apart from PauseMusic: a pause asked
  // for while suspended still holds after the suspension ends, and music started while
  // suspended waits for its end. Music() reports the music as the game asked for it.
  void SetSuspended(bool suspended);
  bool IsSuspended() const { return suspended_; }
  void SetMusicVolume(float volume);
  // The mixer group of the music ("BGM" unless changed).
  void SetMusicGroup(std::string group);
  MusicState Music() const;

  AudioMixer& Mixer() { return mixer_; }
  const AudioMixer& Mixer() const { return mixer_; }

  // Sounds playing now, music first.
  std::vector<PlayingSound> Playing();
  // Every sound started since the previous call (the last kHistoryLimit), music included.
  std::vector<PlayingSound> TakePlayed();

 private:
  friend class AudioPlayer;
  struct Voice {
    AudioPlayer* player;
    AudioClipPtr clip;
    int channel;  // -1 in silent mode
    float volumeScale;
    bool loop;
    bool oneShot;
  };

  void StartVoice(AudioPlayer* player, const AudioClipPtr& clip, float volumeScale, bool loop,
                  bool oneShot);
  void StopVoices(AudioPlayer* player, bool oneShotsToo);
  bool IsVoicePlaying(const AudioPlayer* player) const;
  bool IsVoiceAlive(const Voice& voice) const;
  void Prune();
  // A player or group changed: sounds playing follow (null: every player).
  void RefreshVolumes(const AudioPlayer* player);
  float VoiceVolume(const Voice& voice) const;
  float MusicVolume() const;
  void ApplyMusicVolume();
  bool StartMusic(float fadeInSeconds);
  void Record(PlayingSound sound);
  std::unique_ptr<MusicClip> LoadMusic(const std::string& path);

  const Resources* resources_ = nullptr;
  bool deviceOpen_ = false;
  bool ownsAudioSubsystem_ = false;
  std::unordered_map<std::string, AudioClipPtr> clips_;
  std::unordered_map<std::string, std::unique_ptr<AudioPlayer>> players_;
  std::vector<Voice> voices_;
  AudioMixer mixer_;

  std::unique_ptr<MusicClip> music_;
  std::string musicGroup_ = "BGM";
  float musicVolume_ = 1;
  bool musicLoop_ = true;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  bool suspended_ = false;

  std::vector<PlayingSound> played_;
};

}  // namespace Engine
