#pragma once
// A small state machine of clips: named states, each a clip with its own speed, that may name a
// state to go on to when it ends. Play(state) always starts that state from its beginning, even
// when it is the current one. Each time the animator becomes live it plays its default state.
// Timing and sampling are those of AnimationPlayer (LateUpdate; Play applies the first pose at
// once and the frame of the call does not advance it).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"

namespace Engine {

struct AnimatorState {
  std::string name;
  AnimationClipPtr clip;
  float speed = 1;
  // When this state ends (one-shot clips only), this one starts from its beginning, carrying
  // the time left over so that chains keep their timing. "" stays on the last pose.
  std::string next;
  std::optional<bool> loop;  // instead of the clip's own flag
};

struct AnimatorStateInfo {
  std::string name;          // "" before any state played
  float normalizedTime = 0;  // one-shot 0..1; looping: completed loops plus the fraction
  float length = 0;
  bool loop = false;
  bool playing = false;
};

class Animator final : public Component {
 public:
  // Replaces a state of the same name. A state without a clip is refused with an error.
  bool AddState(AnimatorState state);
  bool HasState(std::string_view name) const { return Find(name) != nullptr; }

  // The state played whenever the animator becomes live; "" means the first state added.
  std::string defaultState;
  const std::string& DefaultState() const;

  // Starts the state at `normalizedTime` (0: its beginning). False, with a warning, for an
  // unknown state; the current one goes on.
  bool Play(std::string_view state, float normalizedTime = 0);
  // Stops where it is; the pose stays.
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsInState(std::string_view name) const;
  AnimatorStateInfo CurrentState() const;

  float Speed() const { return speed_; }
  // Multiplies every state's speed; negative speeds count as 0.
  void SetSpeed(float speed);

  bool useRealTime = false;
  AlphaTarget alphaTarget;
  // A one-shot state reached its end; told before its next state starts. A handler may Play
  // another state, which then wins over the next one.
  HandlerList<const std::string&> onStateEnded;

 protected:
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  const AnimatorState* Find(std::string_view name) const;
  int IndexOf(std::string_view name) const;
  const AnimatorState* Current() const;
  void Enter(int index);
  bool PlayDefault(bool warn);

  std::vector<AnimatorState> states_;
  int current_ = -1;  // index into states_
  ClipPlayback playback_;
  float speed_ = 1;
  bool playing_ = false;
  bool defaultPending_ = false;
  std::int64_t startFrame_ = -1;
  std::uint64_t changes_ = 0;  // plays and stops, to see what a handler did
};

}  // namespace Engine
