#pragma once
// The clock of one playing clip, shared by the animation player and the animator: clip time,
// completed loops, the end of a one-shot clip, and the pose at the current time.
#include <cstdint>
#include <optional>

#include "engine/animation/ClipBinding.h"

namespace Engine {

class ClipPlayback {
 public:
  // From the clip's start.
  void Begin(ClipBinding binding, bool loop);
  void Clear() { *this = ClipPlayback(); }
  bool HasClip() const { return binding_.Clip() != nullptr; }
  const AnimationClip* Clip() const { return binding_.Clip().get(); }
  bool Loop() const { return loop_; }
  double Length() const;

  // Moves the time on by `clipSeconds` (>= 0). For a one-shot clip that reaches its end, the
  // time stops at the end and the clip time left over is returned.
  std::optional<double> Advance(double clipSeconds);
  // Time within the current loop, 0..length.
  double Time() const { return time_; }
  // One-shot: 0..1. Looping: completed loops plus the fraction of the current one. A clip of
  // no length is always at its end.
  double NormalizedTime() const;
  void SetNormalizedTime(double normalized);
  bool AtEnd() const { return !loop_ && time_ >= Length(); }

  void Apply() const;

 private:
  ClipBinding binding_;
  bool loop_ = false;
  double time_ = 0;
  std::int64_t loops_ = 0;
};

}  // namespace Engine
