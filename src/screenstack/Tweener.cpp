/*
 * Turns real time into a progress from 0 to 1 and supplies the easing functions that can shape it.
 * Play stamps the start time, and each Update then passes the share of the duration gone by to
 * ApplyProgress, until Stop(true) ends the run with OnEndAnimation. Both hooks are empty here, so
 * a subclass gives them their effect. The curves are static and keep no state; the tween does not
 * apply one itself, so ApplyProgress receives linear progress.
 */
#include "screenstack/Tweener.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/World.h"

namespace Ovix::View {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Makes easeInBack dip about 10% of the distance below start, near value 0.42.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
// A quarter period puts the sine at -1 where the swing is largest, which makes easeInElastic meet
// end at 1 and easeOutElastic meet start at 0.
constexpr float kElasticPhase = kElasticPeriod / 4;

float Clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}
float Exp2(float x) {
  return std::exp2(x);
}
}  // namespace

// ---- tween ----

void Tweener::Play() {
  // No progress is applied here; that begins with the next Update. Calling this during a running
  // tween moves its start to now, without an OnEndAnimation for the run cut short.
  m_IsPlaying = true;
  m_StartTime = Now();
}

void Tweener::ApplyProgress(float) {}

void Tweener::OnEndAnimation() {}

void Tweener::Stop(bool callback) {
  // Cleared before the callback, so an OnEndAnimation that calls Play leaves the new tween
  // running.
  m_IsPlaying = false;
  if (callback) OnEndAnimation();
}

void Tweener::Update() {
  UpdateProgress();
}

void Tweener::UpdateProgress() {
  if (!m_IsPlaying) return;
  const double elapsed = Now() - m_StartTime;
  // Capped so that the last progress is exactly 1: with a duration of 0.5 and 0.52 s elapsed, t is
  // 0.5.
  const double t = elapsed >= m_AnimationDuration ? m_AnimationDuration : elapsed;
  // A zero duration skips the division and finishes on the first update.
  ApplyProgress(m_AnimationDuration > 0 ? static_cast<float>(t / m_AnimationDuration) : 1.f);
  if (t >= m_AnimationDuration) Stop(true);
}

double Tweener::Now() const {
  return GetWorld().GetTime().RealTimeSinceStartup();
}

Tweener::EasingFunction Tweener::GetEasingFunction(EaseType easeType) {
  using Curve = float (*)(float, float, float);
  // Indexed by EaseType, so the order here must match the enumeration; linear is 21 and spring 22.
  static constexpr std::array<Curve, 32> kCurves{
      &easeInQuad,      &easeOutQuad,     &easeInOutQuad, &easeInCubic,    &easeOutCubic,
      &easeInOutCubic,  &easeInQuart,     &easeOutQuart,  &easeInOutQuart, &easeInQuint,
      &easeOutQuint,    &easeInOutQuint,  &easeInSine,    &easeOutSine,    &easeInOutSine,
      &easeInExpo,      &easeOutExpo,     &easeInOutExpo, &easeInCirc,     &easeOutCirc,
      &easeInOutCirc,   &linear,          &spring,        &easeInBounce,   &easeOutBounce,
      &easeInOutBounce, &easeInBack,      &easeOutBack,   &easeInOutBack,  &easeInElastic,
      &easeOutElastic,  &easeInOutElastic};
  const auto index = static_cast<std::size_t>(easeType);
  return index < kCurves.size() ? kCurves[index] : &linear;
}

// ---- curves ----

float Tweener::linear(float start, float end, float value) {
  // Only linear and spring clamp value; the other curves run on outside 0..1, so easeInQuad at 2
  // gives start + 4 * (end - start).
  return start + (end - start) * Clamp01(value);
}

float Tweener::spring(float start, float end, float value) {
  const float v = Clamp01(value);
  // The clamp keeps the base of pow at 0 or above, as a negative base with exponent 2.2 gives NaN.
  // At 1 the sine term vanishes and s is exactly 1.
  const float s = (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.f - v, 2.2f) + v) *
                  (1.f + 1.2f * (1.f - v));
  return start + (end - start) * s;
}

float Tweener::easeInQuad(float start, float end, float value) {
  return (end - start) * value * value + start;
}

float Tweener::easeOutQuad(float start, float end, float value) {
  return -(end - start) * value * (value - 2) + start;
}

float Tweener::easeInOutQuad(float start, float end, float value) {
  const float d = end - start;
  float v = value * 2;
  if (v < 1) return d / 2 * v * v + start;
  v -= 1;
  return -d / 2 * (v * (v - 2) - 1) + start;
}

float Tweener::easeInCubic(float start, float end, float value) {
  return (end - start) * value * value * value + start;
}

float Tweener::easeOutCubic(float start, float end, float value) {
  const float v = value - 1;
  return (end - start) * (v * v * v + 1) + start;
}

float Tweener::easeInOutCubic(float start, float end, float value) {
  const float d = end - start;
  float v = value * 2;
  if (v < 1) return d / 2 * v * v * v + start;
  // Shifts the second half to -1..0, so the cube plus 2 runs from 1 to 2 and joins the first half
  // at d / 2.
  v -= 2;
  return d / 2 * (v * v * v + 2) + start;
}

float Tweener::easeInQuart(float start, float end, float value) {
  return (end - start) * value * value * value * value + start;
}

float Tweener::easeOutQuart(float start, float end, float value) {
  const float v = value - 1;
  // An even power loses the sign of v, so the factor is negated instead: 0.5 gives -(0.0625 - 1) =
  // 0.9375 of the way.
  return -(end - start) * (v * v * v * v - 1) + start;
}

float Tweener::easeInOutQuart(float start, float end, float value) {
  const float d = end - start;
  float v = value * 2;
  if (v < 1) return d / 2 * v * v * v * v + start;
  v -= 2;
  return -d / 2 * (v * v * v * v - 2) + start;
}

float Tweener::easeInQuint(float start, float end, float value) {
  return (end - start) * value * value * value * value * value + start;
}

float Tweener::easeOutQuint(float start, float end, float value) {
  const float v = value - 1;
  return (end - start) * (v * v * v * v * v + 1) + start;
}

float Tweener::easeInOutQuint(float start, float end, float value) {
  const float d = end - start;
  float v = value * 2;
  if (v < 1) return d / 2 * v * v * v * v * v + start;
  v -= 2;
  return d / 2 * (v * v * v * v * v + 2) + start;
}

float Tweener::easeInSine(float start, float end, float value) {
  const float d = end - start;
  return -d * std::cos(value * (kPi / 2)) + d + start;
}

float Tweener::easeOutSine(float start, float end, float value) {
  return (end - start) * std::sin(value * (kPi / 2)) + start;
}

float Tweener::easeInOutSine(float start, float end, float value) {
  return -(end - start) / 2 * (std::cos(kPi * value) - 1) + start;
}

float Tweener::easeInExpo(float start, float end, float value) {
  return (end - start) * Exp2(10 * (value - 1)) + start;
}

float Tweener::easeOutExpo(float start, float end, float value) {
  return (end - start) * (1 - Exp2(-10 * value)) + start;
}

float Tweener::easeInOutExpo(float start, float end, float value) {
  const float d = end - start;
  float v = value * 2;
  if (v < 1) return d / 2 * Exp2(10 * (v - 1)) + start;
  v -= 1;
  return d / 2 * (2 - Exp2(-10 * v)) + start;
}

float Tweener::easeInCirc(float start, float end, float value) {
  // Needs value within -1..1, as the root of a negative number is NaN; 0.6 gives 1 - 0.8 = 0.2 of
  // the way.
  return -(end - start) * (std::sqrt(1 - value * value) - 1) + start;
}

float Tweener::easeOutCirc(float start, float end, float value) {
  const float v = value - 1;
  return (end - start) * std::sqrt(1 - v * v) + start;
}

float Tweener::easeInOutCirc(float start, float end, float value) {
  const float d = end - start;
  float v = value * 2;
  if (v < 1) return -d / 2 * (std::sqrt(1 - v * v) - 1) + start;
  v -= 2;
  return d / 2 * (std::sqrt(1 - v * v) + 1) + start;
}

float Tweener::easeOutBounce(float start, float end, float value) {
  const float d = end - start;
  float v = value;
  // Four parabolas share the factor 7.5625 = 2.75 * 2.75, each later one centred on its own low
  // point. At 0.5 the second has v = -0.125 / 2.75, giving 0.015625 + 0.75 = 0.765625 of d.
  if (v < 1 / 2.75f) return d * (7.5625f * v * v) + start;
  if (v < 2 / 2.75f) {
    v -= 1.5f / 2.75f;
    return d * (7.5625f * v * v + 0.75f) + start;
  }
  if (v < 2.5f / 2.75f) {
    v -= 2.25f / 2.75f;
    return d * (7.5625f * v * v + 0.9375f) + start;
  }
  v -= 2.625f / 2.75f;
  return d * (7.5625f * v * v + 0.984375f) + start;
}

float Tweener::easeInBounce(float start, float end, float value) {
  const float d = end - start;
  // The out curve run backwards: 0.5 gives d - 0.765625 * d = 0.234375 * d.
  return d - easeOutBounce(0, d, 1 - value) + start;
}

float Tweener::easeInOutBounce(float start, float end, float value) {
  const float d = end - start;
  if (value < 0.5f) return easeInBounce(0, d, value * 2) * 0.5f + start;
  return easeOutBounce(0, d, value * 2 - 1) * 0.5f + d * 0.5f + start;
}

float Tweener::easeInBack(float start, float end, float value) {
  const float s = kBackOvershoot;
  return (end - start) * value * value * ((s + 1) * value - s) + start;
}

float Tweener::easeOutBack(float start, float end, float value) {
  const float s = kBackOvershoot;
  const float v = value - 1;
  return (end - start) * (v * v * ((s + 1) * v + s) + 1) + start;
}

float Tweener::easeInOutBack(float start, float end, float value) {
  // The halves are scaled by 0.5, so the larger s keeps the overshoot at about 10% of the whole
  // distance.
  const float s = kBackOvershoot * 1.525f;
  const float d = end - start;
  float v = value * 2;
  if (v < 1) return d / 2 * (v * v * ((s + 1) * v - s)) + start;
  v -= 2;
  return d / 2 * (v * v * ((s + 1) * v + s) + 2) + start;
}

float Tweener::easeInElastic(float start, float end, float value) {
  const float d = end - start;
  // Returned exactly, as the formula alone would give start - d / 2048 here.
  if (value == 0) return start;
  if (value == 1) return start + d;
  const float v = value - 1;
  return start - d * Exp2(10 * v) * std::sin((v - kElasticPhase) * (2 * kPi) / kElasticPeriod);
}

float Tweener::easeOutElastic(float start, float end, float value) {
  const float d = end - start;
  if (value == 0) return start;
  if (value == 1) return start + d;
  return d * Exp2(-10 * value) * std::sin((value - kElasticPhase) * (2 * kPi) / kElasticPeriod) +
         d + start;
}

float Tweener::easeInOutElastic(float start, float end, float value) {
  const float d = end - start;
  if (value == 0) return start;
  if (value * 2 == 2) return start + d;
  const float v = value * 2 - 1;
  const float wave = std::sin((v - kElasticPhase) * (2 * kPi) / kElasticPeriod);
  // Both branches give start + d / 2 at the middle, where v is 0 and wave is -1.
  if (value * 2 < 1) return start - 0.5f * d * Exp2(10 * v) * wave;
  return d * Exp2(-10 * v) * wave * 0.5f + d + start;
}

}  // namespace Ovix::View
