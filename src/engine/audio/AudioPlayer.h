#pragma once
// An effect player: one clip of its own (played, looped, stopped) and any number of one-shots
// over it. Its sounds are heard at its volume times its mixer group's. Players belong to the
// Audio service, which hands out references that stay valid as long as it lives.
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

class Audio;

class AudioPlayer {
 public:
  AudioPlayer(Audio& audio, std::string name, std::string group);
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Group() const { return group_; }
  void SetGroup(std::string group);

  float Volume() const { return volume_; }
  // 0..1; sounds already playing follow.
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }

  const AudioClipPtr& Clip() const { return clip_; }
  // A different clip stops the one playing.
  void SetClip(AudioClipPtr clip);

  // (Re)starts its clip from the beginning, looping when Loop is set. Nothing without a clip.
  void Play();
  // Plays `clip` once over whatever else plays, at Volume x volumeScale.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
  // Stops its clip and its one-shots.
  void Stop();
  // Whether its own clip plays (one-shots aside).
  bool IsPlaying() const;

 private:
  Audio& audio_;
  std::string name_;
  std::string group_;
  float volume_ = 1;
  bool loop_ = false;
  AudioClipPtr clip_;
};

}  // namespace Engine
