#pragma once
// A small real-time tween: a subclass sets a duration, calls Play, gets ApplyProgress(0..1) on
// every later frame (the last time with exactly 1) and then one OnEndAnimation. It also offers
// the package's 32 easing curves in (start, end, value) form.
#include <functional>

#include "engine/core/Component.h"

namespace Ovix::View {

class Tweener : public Engine::Component {
 public:
  enum class EaseType {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
  };
  using EasingFunction = std::function<float(float start, float end, float value)>;

  // Starts (or restarts) the tween from now.
  virtual void Play();
  bool IsPlaying() const { return m_IsPlaying; }
  float AnimationDuration() const { return m_AnimationDuration; }

  // The curve of that member; anything outside the enumeration gives linear.
  static EasingFunction GetEasingFunction(EaseType easeType);

  // The curves themselves (pure functions of their arguments).
  static float linear(float start, float end, float value);
  static float spring(float start, float end, float value);
  static float easeInQuad(float start, float end, float value);
  static float easeOutQuad(float start, float end, float value);
  static float easeInOutQuad(float start, float end, float value);
  static float easeInCubic(float start, float end, float value);
  static float easeOutCubic(float start, float end, float value);
  static float easeInOutCubic(float start, float end, float value);
  static float easeInQuart(float start, float end, float value);
  static float easeOutQuart(float start, float end, float value);
  static float easeInOutQuart(float start, float end, float value);
  static float easeInQuint(float start, float end, float value);
  static float easeOutQuint(float start, float end, float value);
  static float easeInOutQuint(float start, float end, float value);
  static float easeInSine(float start, float end, float value);
  static float easeOutSine(float start, float end, float value);
  static float easeInOutSine(float start, float end, float value);
  static float easeInExpo(float start, float end, float value);
  static float easeOutExpo(float start, float end, float value);
  static float easeInOutExpo(float start, float end, float value);
  static float easeInCirc(float start, float end, float value);
  static float easeOutCirc(float start, float end, float value);
  static float easeInOutCirc(float start, float end, float value);
  static float easeInBounce(float start, float end, float value);
  static float easeOutBounce(float start, float end, float value);
  static float easeInOutBounce(float start, float end, float value);
  static float easeInBack(float start, float end, float value);
  static float easeOutBack(float start, float end, float value);
  static float easeInOutBack(float start, float end, float value);
  static float easeInElastic(float start, float end, float value);
  static float easeOutElastic(float start, float end, float value);
  static float easeInOutElastic(float start, float end, float value);

 protected:
  // Each frame of a running tween with the progress so far (0..1).
  virtual void ApplyProgress(float progress);
  // Once, right after the last ApplyProgress(1) (or on Stop(true)).
  virtual void OnEndAnimation();
  virtual void Stop(bool callback);
  // Every frame; subclasses extend it and call this first.
  void Update() override;
  void UpdateProgress();
  // Real time since start-up, which a time scale does not slow down.
  double Now() const;

  bool m_IsPlaying = false;
  float m_AnimationDuration = 0;
  double m_StartTime = 0;
};

}  // namespace Ovix::View
