#pragma once
// One running animation of a value from its value at start to an end value. A tween belongs to
// the world's TweenManager; callers configure it right after creating it and may keep a
// Ref<Tween> to it, which reads null once the tween has finished or been killed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

// Tweens are named by a number or a text, so that a group can be killed together.
using TweenId = std::variant<std::monostate, std::int64_t, std::string>;

enum class LoopType { Restart, Yoyo };

class Tween final : public Object {
 public:
  // `capture` reads the start value when the tween starts playing (after its delay); `apply`
  // sets the value for an eased progress (which may overshoot 0..1 for back and elastic).
  Tween(const Object* target, float duration, std::function<void()> capture,
        std::function<void(float)> apply);

  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  Tween& SetId(TweenId id) {
    id_ = std::move(id);
    return *this;
  }
  Tween& SetId(int id) {
    id_ = static_cast<std::int64_t>(id);
    return *this;
  }
  Tween& SetId(const char* id) {
    id_ = std::string(id);
    return *this;
  }
  // Real time ignores the time scale (pause, slow motion); game time follows it.
  Tween& SetRealTime(bool realTime = true) {
    realTime_ = realTime;
    return *this;
  }
  // -1 loops forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops;
    loopType_ = type;
    return *this;
  }
  Tween& OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
  }
  Tween& OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
  }

  const TweenId& Id() const { return id_; }
  float Duration() const { return duration_; }
  Ease GetEase() const { return ease_; }
  bool IsRealTime() const { return realTime_; }
  bool IsAlive() const { return !killed_; }
  bool HasStarted() const { return started_; }
  bool TargetIs(const Object* target) const { return target_ && target_->target == target; }

  // Advances by dt seconds of the tween's own clock; returns false once the tween is over.
  bool Advance(float dt);
  // Ends the tween; with `complete` it first jumps to the end value and calls OnComplete.
  void Kill(bool complete = false);

 private:
  void ApplyProgress(float raw);
  void Finish();

  std::shared_ptr<Lifeline> target_;
  bool hasTarget_;
  float duration_;
  std::function<void()> capture_;
  std::function<void(float)> apply_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  TweenId id_;
  Ease ease_ = Ease::OutQuad;
  float delay_ = 0;
  float elapsed_ = 0;
  int loops_ = 1;
  int loopsDone_ = 0;
  LoopType loopType_ = LoopType::Restart;
  bool realTime_ = false;
  bool started_ = false;
  bool killed_ = false;
};

}  // namespace Engine
