#pragma once
// A named clip of keyframes on an object's local position (x, y), local scale (x, y), rotation
// (degrees) and alpha. Each track belongs to the animated object or to a descendant named by a
// "/"-separated path. Between two keys the value follows the first key's curve: an ease (linear
// by default) towards the next key, or a step that holds until it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AlphaTarget.h"
#include "engine/tween/Ease.h"

namespace Engine {

class GameObject;

enum class AnimatedProperty { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha };

std::string_view PropertyName(AnimatedProperty property);
// "positionX", "positionY", "scaleX", "scaleY", "rotation", "alpha".
std::optional<AnimatedProperty> ParseProperty(std::string_view name);

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::Linear;  // the curve towards the next key
  bool step = false;         // hold this value until the next key instead
};

struct AnimationTrack {
  std::string path;  // "" for the animated object itself
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<Keyframe> keys;  // sorted by time, never empty

  // Before the first key its value, after the last key the last value. Keys at the same time
  // make a jump: from that time on the later one holds.
  float Evaluate(float time) const;
};

class AnimationClip {
 public:
  class Builder;

  AnimationClip() = default;
  // Sorts each track's keys and drops tracks without keys; a negative length counts as 0.
  AnimationClip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loop() const { return loop_; }
  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }

  // The clip time shown at a play time: wrapped into [0, length) when looping, else clamped.
  float WrapTime(double time, bool loop) const;
  float WrapTime(double time) const { return WrapTime(time, loop_); }

  // Applies the pose at `time` (wrapped or clamped by the clip's loop flag) to `root` and the
  // descendants its tracks name. For one-off poses: players resolve their targets once per play.
  void Sample(GameObject& root, double time, const AlphaTarget& alpha = {}) const;

 private:
  std::string name_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<AnimationTrack> tracks_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// Builds a clip in code:
//   AnimationClip::Builder("Pop").Key(AnimatedProperty::ScaleX, 0, 0, Ease::OutBack)
//       .Key(AnimatedProperty::ScaleX, 0.3f, 1).Target("Glow").Key(AnimatedProperty::Alpha, ...)
class AnimationClip::Builder {
 public:
  explicit Builder(std::string name) : name_(std::move(name)) {}

  // Without a length the clip lasts until its last key.
  Builder& Length(float seconds);
  Builder& Loop(bool loop = true);
  // The keys that follow animate this descendant ("" for the animated object itself).
  Builder& Target(std::string path);
  Builder& Key(AnimatedProperty property, float time, float value, Ease ease = Ease::Linear);
  Builder& StepKey(AnimatedProperty property, float time, float value);
  // The same key on both scale axes.
  Builder& ScaleKey(float time, float value, Ease ease = Ease::Linear);

  AnimationClip Build() const;
  AnimationClipPtr BuildShared() const { return std::make_shared<const AnimationClip>(Build()); }

 private:
  Builder& Add(AnimatedProperty property, Keyframe key);

  std::string name_;
  std::optional<float> length_;
  bool loop_ = false;
  std::string path_;
  std::vector<AnimationTrack> tracks_;
};

}  // namespace Engine
