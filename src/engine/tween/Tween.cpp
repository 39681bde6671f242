/*
 * Advance drives a tween through its delay, capture of the start value, loops and finish; Kill can
 * end it early. Both set values through ApplyProgress, and killed_ marks the end for good.
 */
#include "engine/tween/Tween.h"

#include <exception>

#include "engine/log/Log.h"

namespace Engine {

namespace {
void SafeCall(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error("Exception in a tween's {} callback: {}", what, e.what());
  }
}
}  // namespace

// hasTarget_ tells a tween made without a target from one whose target has died.
Tween::Tween(const Object* target, float duration, std::function<void()> capture,
             std::function<void(float)> apply)
    : target_(target ? target->GetLifeline() : nullptr),
      hasTarget_(target != nullptr),
      duration_(duration < 0 ? 0 : duration),
      capture_(std::move(capture)),
      apply_(std::move(apply)) {}

void Tween::ApplyProgress(float raw) {
  float t = raw;
  if (loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1) t = 1 - t;
  apply_(Evaluate(ease_, t));
}

void Tween::Finish() {
  // Set before the callback, so a Kill called from OnComplete returns at once and cannot complete
  // the tween twice.
  killed_ = true;
  SafeCall(onComplete_, "OnComplete");
}

bool Tween::Advance(float dt) {
  if (killed_) return false;
  // A tween dies with its target, silently.
  if (hasTarget_ && !target_->target) {
    killed_ = true;
    return false;
  }
  if (!started_) {
    if (delay_ > 0) {
      delay_ -= dt;
      if (delay_ > 0) return true;
      // With 0.3 s of delay left and a 0.5 s frame, delay_ becomes -0.2 and the tween starts 0.2 s
      // in.
      dt = -delay_;  // what is left of this frame after the delay
      delay_ = 0;
    }
    started_ = true;
    if (capture_) capture_();
  }
  elapsed_ += dt;
  // One long frame may pass several loops: at duration 1, three loops and dt 2.5, two loops are
  // counted off and progress 0.5 of the third is applied.
  while (true) {
    if (duration_ > 0 && elapsed_ < duration_) {
      ApplyProgress(elapsed_ / duration_);
      SafeCall(onUpdate_, "OnUpdate");
      return !killed_;
    }
    const bool lastLoop = loops_ >= 0 && loopsDone_ + 1 >= loops_;
    if (lastLoop || duration_ <= 0) {
      ApplyProgress(1);
      SafeCall(onUpdate_, "OnUpdate");
      // OnUpdate may have killed the tween, in which case OnComplete must not follow.
      if (!killed_) Finish();
      return false;
    }
    ++loopsDone_;
    elapsed_ -= duration_;
  }
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && (!hasTarget_ || target_->target)) {
    if (!started_) {
      started_ = true;
      if (capture_) capture_();
    }
    // Jumps to the last loop so Yoyo ends on the right side: with two loops loopsDone_ becomes 1,
    // and progress 1 flips to 0, the start value.
    if (loops_ >= 0) loopsDone_ = loops_ > 0 ? loops_ - 1 : 0;
    ApplyProgress(1);
    Finish();
    return;
  }
  killed_ = true;
}

}  // namespace Engine
