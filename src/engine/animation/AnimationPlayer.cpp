/*
 * Keeps a list of clips with their own speed and loop settings and drives one playback at a time.
 * Play copies the clip's settings, binds the clip to the object and notes the frame; LateUpdate
 * then advances and applies the pose until the clip ends or Stop is called. OnEnable and Start
 * share a pending flag, so that the automatic clip starts once, as soon as it is available.
 */
#include "engine/animation/AnimationPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {

void AnimationPlayer::AddClip(AnimationClipPtr clip) {
  if (!clip) {
    Log::Error("AnimationPlayer on '{}': a null clip was added", GetGameObject().Name());
    return;
  }
  // Replacing a clip also resets its speed to 1 and its loop setting to the new clip's flag.
  if (Entry* existing = Find(clip->Name())) {
    if (current_ == clip->Name()) Stop();
    *existing = {clip, 1, clip->Loop()};
    return;
  }
  // Read before the move below, which leaves `clip` null.
  const bool loop = clip->Loop();
  clips_.push_back({std::move(clip), 1, loop});
}

// The pointer is borrowed: replacing the clip through AddClip gives up the player's hold on it.
const AnimationClip* AnimationPlayer::GetClip(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->clip.get() : nullptr;
}

std::vector<std::string> AnimationPlayer::ClipNames() const {
  std::vector<std::string> names;
  for (const Entry& e : clips_) names.push_back(e.clip->Name());
  return names;
}

bool AnimationPlayer::SetClipSpeed(std::string_view name, float speed) {
  Entry* e = Find(name);
  if (!e) return false;
  e->speed = std::max(0.f, speed);
  return true;
}

// An unknown name gives 0, the same as a clip whose speed was set to 0.
float AnimationPlayer::ClipSpeed(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->speed : 0;
}

bool AnimationPlayer::SetClipLoop(std::string_view name, bool loop) {
  Entry* e = Find(name);
  if (!e) return false;
  e->loop = loop;
  return true;
}

bool AnimationPlayer::Play(std::string_view name) {
  const Entry* e = Find(name);
  if (!e) {
    Log::Warning("AnimationPlayer on '{}' has no clip '{}'", GetGameObject().Name(), name);
    return false;
  }
  // An explicit Play before Start cancels the automatic one, which would otherwise replace it.
  autoPlayPending_ = false;
  current_ = e->clip->Name();
  currentSpeed_ = e->speed;
  playback_.Begin(ClipBinding(e->clip, GetGameObject(), alphaTarget), e->loop);
  playing_ = true;
  startFrame_ = GetWorld().GetTime().FrameCount();
  playback_.Apply();
  return true;
}

void AnimationPlayer::Stop() {
  playing_ = false;
  autoPlayPending_ = false;
}

void AnimationPlayer::SetNormalizedTime(float normalized) {
  playback_.SetNormalizedTime(normalized);
  playback_.Apply();
}

void AnimationPlayer::SetSpeed(float speed) {
  speed_ = std::max(0.f, speed);
}

void AnimationPlayer::OnEnable() {
  // Settings made after AddComponent (outside a build) are there by Start.
  autoPlayPending_ = true;
  // The HasClip test keeps a clip that is not added yet from causing a warning; the flag then
  // stays set and Start tries again, this time with the warning.
  if (!playOnEnable.empty() && HasClip(playOnEnable)) Play(playOnEnable);
}

void AnimationPlayer::Start() {
  if (autoPlayPending_ && !playOnEnable.empty()) Play(playOnEnable);
  autoPlayPending_ = false;
}

void AnimationPlayer::LateUpdate() {
  if (!playing_) return;
  const Engine::Time& time = GetWorld().GetTime();
  if (time.FrameCount() != startFrame_) {
    const double delta = useRealTime ? time.RealDeltaTime() : time.DeltaTime();
    // The factors multiply: a delta of 0.02 s at speed 2 and clip speed 0.5 advances the clip by
    // 0.02 s.
    if (playback_.Advance(delta * speed_ * currentSpeed_)) {
      // State and last pose are settled before the handlers run, and nothing is touched after
      // them, so a clip played by a handler is not stopped or overwritten.
      playing_ = false;
      playback_.Apply();
      const std::string ended = current_;  // a handler may play another clip
      onFinished.Invoke(ended);
      return;
    }
  }
  playback_.Apply();
}

const AnimationPlayer::Entry* AnimationPlayer::Find(std::string_view name) const {
  for (const Entry& e : clips_)
    if (e.clip->Name() == name) return &e;
  return nullptr;
}

AnimationPlayer::Entry* AnimationPlayer::Find(std::string_view name) {
  return const_cast<Entry*>(std::as_const(*this).Find(name));
}

}  // namespace Engine
