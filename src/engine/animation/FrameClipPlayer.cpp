/*
 * Derives the shown frame from a play time in seconds instead of counting frames. LateUpdate
 * advances the time, wraps it or ends the play, and passes FrameAt's choice to Show, through which
 * the target is called. playing_ and paused_ are never both set; with both clear, the next Play
 * starts from zero.
 */
#include "engine/animation/FrameClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
// Frame times are sums of frame deltas; this keeps i / fps from reading as the frame before.
constexpr double kFrameEpsilon = 1e-6;
}  // namespace

void FrameClipPlayer::SetClip(FrameClipPtr clip) {
  Stop();
  clip_ = std::move(clip);
  loop_ = clip_ && clip_->loop;
}

void FrameClipPlayer::Play() {
  if (!clip_ || clip_->frames.empty() || !(clip_->fps > 0)) {
    Log::Warning("FrameClipPlayer on '{}' has no frames to play", GetGameObject().Name());
    return;
  }
  if (playing_) return;
  // A finished one-shot clip plays again from the start.
  if (!paused_ || (!loop_ && time_ >= clip_->Duration())) time_ = 0;
  playing_ = true;
  paused_ = false;
  startFrame_ = GetWorld().GetTime().FrameCount();
  Show(FrameAt(time_), true);
}

void FrameClipPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void FrameClipPlayer::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  frame_ = 0;
}

void FrameClipPlayer::SetFrame(int index) {
  if (!clip_ || clip_->frames.empty() || !(clip_->fps > 0)) return;
  index = std::clamp(index, 0, static_cast<int>(clip_->frames.size()) - 1);
  time_ = index / static_cast<double>(clip_->fps);
  if (!playing_) paused_ = true;  // so that Play goes on from here
  Show(index, true);
}

void FrameClipPlayer::SetSpeed(float speed) {
  speed_ = std::max(0.f, speed);
}

void FrameClipPlayer::OnEnable() {
  if (!playOnEnable) return;
  Stop();
  if (clip_) Play();
}

void FrameClipPlayer::LateUpdate() {
  if (!playing_) return;
  const Engine::Time& time = GetWorld().GetTime();
  // The frame in which Play was called adds no time, so the play does not begin with a delta
  // already spent.
  if (time.FrameCount() == startFrame_) return;
  time_ += (useRealTime ? time.RealDeltaTime() : time.DeltaTime()) * speed_;
  const double duration = clip_->Duration();
  const double epsilon = kFrameEpsilon / clip_->fps;
  if (time_ + epsilon >= duration) {
    if (!loop_) {
      time_ = duration;
      playing_ = false;
      Show(static_cast<int>(clip_->frames.size()) - 1, false);
      // Invoked last, with the state settled, so a handler can call Play to start over.
      onFinished.Invoke();
      return;
    }
    // With a duration of 2, a time of 4.5 loses two loops and becomes 0.5. The max catches a time
    // just short of a loop's end, which the epsilon counts as whole and which would come out
    // negative.
    time_ = std::max(0.0, time_ - std::floor((time_ + epsilon) / duration) * duration);
  }
  Show(FrameAt(time_), false);
}

int FrameClipPlayer::FrameAt(double time) const {
  const auto count = static_cast<int>(clip_->frames.size());
  const int frame = static_cast<int>(std::floor(time * clip_->fps + kFrameEpsilon));
  return std::clamp(frame, 0, count - 1);
}

// Stop sets frame_ to 0 without telling the target, so a play that starts on frame 0 needs
// `always` to be shown.
void FrameClipPlayer::Show(int frame, bool always) {
  const bool changed = frame != frame_;
  frame_ = frame;
  if (target && (changed || always)) target(clip_->frames[frame]);
}

}  // namespace Engine
