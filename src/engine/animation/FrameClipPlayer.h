#pragma once
// Plays a FrameClip by handing each frame to a target hook, so the same player drives a sprite
// renderer or a UI image: `player.target = [&image](const SpritePtr& s) { image.SetSprite(s); };`
// The target is called when the shown frame changes, and with the first frame when a play
// starts. Frames are chosen in LateUpdate (after the frame's Update hooks, sequences and tweens,
// so a Play from any of them shows in that frame). Like a video it runs on real time unless
// `useRealTime` is cleared; a long frame skips the frames it missed.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/animation/FrameClip.h"
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"

namespace Engine {

class FrameClipPlayer final : public Component {
 public:
  using FrameTarget = std::function<void(const SpritePtr&)>;

  // Stops and takes the clip; its loop flag becomes the player's.
  void SetClip(FrameClipPtr clip);
  const FrameClipPtr& Clip() const { return clip_; }

  // From the first frame, or from where Pause left it; no effect while playing (Stop, then Play
  // restarts). The frame of the call shows the frame reached so far; later frames advance.
  // Refused (with a warning) without a clip or frames.
  void Play();
  void Pause();
  // Back to the first frame, not playing; the target is not called.
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  // Index into the clip's frames; -1 without a clip.
  int CurrentFrame() const { return clip_ && !clip_->frames.empty() ? frame_ : -1; }
  // Shows that frame now (clamped to the clip) and plays on from it if playing.
  void SetFrame(int index);
  double Time() const { return time_; }

  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float Speed() const { return speed_; }
  // Negative speeds count as 0.
  void SetSpeed(float speed);

  bool useRealTime = true;
  // Plays from the first frame each time the player becomes live.
  bool playOnEnable = false;
  FrameTarget target;
  // A one-shot clip has shown its last frame for its full time.
  HandlerList<> onFinished;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  int FrameAt(double time) const;
  void Show(int frame, bool always);

  FrameClipPtr clip_;
  double time_ = 0;
  int frame_ = 0;
  float speed_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  std::int64_t startFrame_ = -1;
};

}  // namespace Engine
