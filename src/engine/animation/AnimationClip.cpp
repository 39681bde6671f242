/*
 * Holds keyframed animation clips and the builder that makes them. The builder gathers keys into
 * one track per target path and property, and Build settles the length and passes the tracks to
 * the constructor, which drops empty ones and sorts the rest by time. Evaluate relies on both of
 * these. Sample poses an object at a given time by wrapping the time and applying a temporary
 * binding.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/animation/ClipBinding.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 6> kNames{{
    {AnimatedProperty::PositionX, "positionX"},
    {AnimatedProperty::PositionY, "positionY"},
    {AnimatedProperty::ScaleX, "scaleX"},
    {AnimatedProperty::ScaleY, "scaleY"},
    {AnimatedProperty::Rotation, "rotation"},
    {AnimatedProperty::Alpha, "alpha"},
}};

}  // namespace

std::string_view PropertyName(AnimatedProperty property) {
  for (const auto& [p, name] : kNames)
    if (p == property) return name;
  return "?";
}

std::optional<AnimatedProperty> ParseProperty(std::string_view name) {
  for (const auto& [p, n] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

// Needs at least one key and keys in time order. Before the first key its value holds, and after
// the last key the last value holds. With linear keys of 0 at 0 s and 10 at 2 s, time 0.5 gives u
// = 0.25 and the value 2.5.
float AnimationTrack::Evaluate(float time) const {
  // The first key later than `time`; the segment runs from the key before it.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  // A step key holds its value until the next key's time, where the next value takes over at once.
  if (a.step) return a.value;
  // The divisor is above zero even when keys share a time: the search skips all keys at or before
  // `time`, so b is strictly later than a.
  const float u = (time - a.time) / (b.time - a.time);
  return Lerp(a.value, b.value, Engine::Evaluate(a.ease, u));
}

AnimationClip::AnimationClip(std::string name, float length, bool loop,
                             std::vector<AnimationTrack> tracks)
    : name_(std::move(name)),
      length_(length > 0 ? length : 0),
      loop_(loop),
      tracks_(std::move(tracks)) {
  // Evaluate reads the first and last key unchecked, so a track without keys must not remain.
  std::erase_if(tracks_, [](const AnimationTrack& t) { return t.keys.empty(); });
  // The sort is stable so that keys with equal times keep the order they were added in. Two keys
  // at 1 s make a jump: the value runs towards the first one and becomes the second one's at 1 s.
  for (auto& track : tracks_)
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// For a length of 2, time 5 gives 1 when looping and 2 when not. A looping clip at exactly 2 is
// back at 0, so its end time itself is never returned. Times at or below zero and clips without
// length give 0.
float AnimationClip::WrapTime(double time, bool loop) const {
  if (length_ <= 0 || time <= 0) return 0;
  if (!loop) return static_cast<float>(std::min(time, static_cast<double>(length_)));
  return static_cast<float>(std::fmod(time, static_cast<double>(length_)));
}

void AnimationClip::Sample(GameObject& root, double time, const AlphaTarget& alpha) const {
  // The binding keeps the clip alive through a shared pointer; this one must not delete it.
  AnimationClipPtr self(std::shared_ptr<void>(), this);
  // The pointer has an empty owner and counts nothing, so the binding may not outlive this clip;
  // as a temporary it ends with this statement.
  ClipBinding(self, root, alpha).Apply(WrapTime(time));
}

// ---- builder ----

AnimationClip::Builder& AnimationClip::Builder::Length(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    Log::Error("Animation clip '{}': length {} is not a time; the last key sets it", name_,
               seconds);
    // Also discards a valid length set earlier, so Build falls back to the last key.
    length_.reset();
  } else {
    length_ = seconds;
  }
  return *this;
}

AnimationClip::Builder& AnimationClip::Builder::Loop(bool loop) {
  loop_ = loop;
  return *this;
}

// The path applies to the keys added after this call, until the next Target.
AnimationClip::Builder& AnimationClip::Builder::Target(std::string path) {
  path_ = std::move(path);
  return *this;
}

AnimationClip::Builder& AnimationClip::Builder::Key(AnimatedProperty property, float time,
                                                    float value, Ease ease) {
  return Add(property, {time, value, ease, false});
}

AnimationClip::Builder& AnimationClip::Builder::StepKey(AnimatedProperty property, float time,
                                                        float value) {
  return Add(property, {time, value, Ease::Linear, true});
}

// Writes the same key to two separate tracks, so ScaleX and ScaleY can still receive further keys
// of their own.
AnimationClip::Builder& AnimationClip::Builder::ScaleKey(float time, float value, Ease ease) {
  Key(AnimatedProperty::ScaleX, time, value, ease);
  return Key(AnimatedProperty::ScaleY, time, value, ease);
}

AnimationClip::Builder& AnimationClip::Builder::Add(AnimatedProperty property, Keyframe key) {
  if (!std::isfinite(key.time) || key.time < 0 || !std::isfinite(key.value)) {
    Log::Error(
        "Animation clip '{}': key ({}, {}) on {} dropped: time and value must be finite, "
        "time >= 0",
        name_, key.time, key.value, PropertyName(property));
    return *this;
  }
  // Returning to an earlier path and property continues that track, so keys may be added in mixed
  // order; the clip's constructor sorts them.
  auto it = std::find_if(tracks_.begin(), tracks_.end(), [&](const AnimationTrack& t) {
    return t.property == property && t.path == path_;
  });
  if (it == tracks_.end()) {
    tracks_.push_back({path_, property, {}});
    it = tracks_.end() - 1;
  }
  it->keys.push_back(key);
  return *this;
}

// Without a set length the clip ends at its latest key, or has length 0 when there are no keys. A
// set length wins even if it is shorter, with only a warning. The tracks are copied, so the
// builder can be extended and built again.
AnimationClip AnimationClip::Builder::Build() const {
  float last = 0;
  for (const auto& track : tracks_)
    for (const auto& key : track.keys) last = std::max(last, key.time);
  float length = length_.value_or(last);
  if (length < last)
    Log::Warning(
        "Animation clip '{}': keys up to {} s lie beyond its length {} s and are never "
        "reached",
        name_, last, length);
  return AnimationClip(name_, length, loop_, tracks_);
}

}  // namespace Engine
