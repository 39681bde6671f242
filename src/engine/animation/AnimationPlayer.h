#pragma once
// Plays named clips on its object, one at a time. The pose is sampled in LateUpdate: after the
// Update hooks, timed sequences and tweens of the frame, so a clip started anywhere in the frame
// is drawn in that frame and the animated properties have the last word before drawing.
//
// Timing: Play applies the clip's first pose at once; the frame in which it was called does not
// advance it; every later frame adds its delta (game time, or real time when `useRealTime`) x
// Speed() x the clip's speed. A one-shot clip stops on its last pose in the frame it reaches its
// end and `onFinished` is told its name; a looping clip wraps and never finishes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"

namespace Engine {

class AnimationPlayer final : public Component {
 public:
  // Replaces a clip of the same name (a playing one stops first).
  void AddClip(AnimationClipPtr clip);
  void AddClip(AnimationClip clip) {
    AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
  }
  bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
  const AnimationClip* GetClip(std::string_view name) const;
  std::vector<std::string> ClipNames() const;

  // Per-clip settings, used from the next Play of that clip; false for an unknown name.
  bool SetClipSpeed(std::string_view name, float speed);
  float ClipSpeed(std::string_view name) const;
  bool SetClipLoop(std::string_view name, bool loop);

  // From its start, even when that clip is playing already. False, with a warning, when the
  // player has no clip of that name; what was playing goes on.
  bool Play(std::string_view name);
  // Stops where it is; the pose stays.
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
  // The clip last played, "" before any.
  const std::string& CurrentClip() const { return current_; }

  float Length() const { return static_cast<float>(playback_.Length()); }
  float Time() const { return static_cast<float>(playback_.Time()); }
  float NormalizedTime() const { return static_cast<float>(playback_.NormalizedTime()); }
  // Moves the current clip to that point and applies its pose; playing or stopped stays so.
  void SetNormalizedTime(float normalized);
  // Applies the pose at the current time now.
  void Sample() const { playback_.Apply(); }

  float Speed() const { return speed_; }
  // Multiplies every clip's speed; negative speeds count as 0.
  void SetSpeed(float speed);

  bool useRealTime = false;
  // Played from its start each time the player becomes live ("" for none).
  std::string playOnEnable;
  // Where alpha tracks of the object itself go (see AlphaTarget.h).
  AlphaTarget alphaTarget;
  HandlerList<const std::string&> onFinished;

 protected:
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  struct Entry {
    AnimationClipPtr clip;
    float speed = 1;
    bool loop = false;
  };
  const Entry* Find(std::string_view name) const;
  Entry* Find(std::string_view name);

  std::vector<Entry> clips_;
  ClipPlayback playback_;
  std::string current_;
  float currentSpeed_ = 1;
  float speed_ = 1;
  bool playing_ = false;
  bool autoPlayPending_ = false;
  std::int64_t startFrame_ = -1;
};

}  // namespace Engine
