/*
 * Holds one player's settings and leaves the sound itself to the Audio service, passing itself
 * along so the service knows whose voices to start, stop or refresh.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace Engine {

AudioPlayer::AudioPlayer(Audio& audio, std::string name, std::string group)
    : audio_(audio), name_(std::move(name)), group_(std::move(group)) {}

void AudioPlayer::SetGroup(std::string group) {
  group_ = std::move(group);
  audio_.RefreshVolumes(this);
}

void AudioPlayer::SetVolume(float volume) {
  // NaN needs its own test: it compares false with both bounds, so clamp would let it through.
  volume_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
  audio_.RefreshVolumes(this);
}

void AudioPlayer::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  audio_.StopVoices(this, false);
  clip_ = std::move(clip);
}

void AudioPlayer::Play() {
  // False spares the one-shots; Stop passes true to end them too.
  audio_.StopVoices(this, false);
  if (clip_) audio_.StartVoice(this, clip_, 1, loop_, false);
}

void AudioPlayer::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (clip) audio_.StartVoice(this, clip, volumeScale, false, true);
}

void AudioPlayer::Stop() {
  audio_.StopVoices(this, true);
}

bool AudioPlayer::IsPlaying() const {
  return audio_.IsVoicePlaying(this);
}

}  // namespace Engine
