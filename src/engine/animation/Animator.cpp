/*
 * Runs one state's clip at a time and moves on to the state named by `next` when it ends. Play and
 * the hand-over in LateUpdate both go through Enter, which binds the clip, restarts the playback
 * and counts the change. Stop counts as a change as well, and by comparing that counter around
 * onStateEnded, LateUpdate learns whether a handler has taken over.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {

bool Animator::AddState(AnimatorState state) {
  if (!state.clip) {
    Log::Error("Animator on '{}': state '{}' has no clip and is ignored", GetGameObject().Name(),
               state.name);
    return false;
  }
  state.speed = std::max(0.f, state.speed);
  // Replacing in place keeps the indices, so `current_` still points at the same name. If that
  // state is playing, its new speed and next count at once, its new clip and loop flag only from
  // the next Enter.
  if (int i = IndexOf(state.name); i >= 0) {
    states_[i] = std::move(state);
  } else {
    states_.push_back(std::move(state));
  }
  return true;
}

// Returns a reference, hence the static empty string. The name of the first state may be
// invalidated when AddState grows the list.
const std::string& Animator::DefaultState() const {
  static const std::string kNone;
  if (!defaultState.empty()) return defaultState;
  return states_.empty() ? kNone : states_.front().name;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  const int index = IndexOf(state);
  if (index < 0) {
    Log::Warning("Animator on '{}' has no state '{}'", GetGameObject().Name(), state);
    return false;
  }
  defaultPending_ = false;
  Enter(index);
  // Must follow Enter, which begins the playback anew. Zero and negative values leave the state at
  // its beginning.
  if (normalizedTime > 0) playback_.SetNormalizedTime(normalizedTime);
  playback_.Apply();
  return true;
}

void Animator::Stop() {
  ++changes_;
  playing_ = false;
  defaultPending_ = false;
}

bool Animator::IsInState(std::string_view name) const {
  const AnimatorState* s = Current();
  return s && s->name == name;
}

AnimatorStateInfo Animator::CurrentState() const {
  const AnimatorState* s = Current();
  if (!s) return {};
  return {s->name, static_cast<float>(playback_.NormalizedTime()),
          static_cast<float>(playback_.Length()), playback_.Loop(), playing_};
}

void Animator::SetSpeed(float speed) {
  speed_ = std::max(0.f, speed);
}

void Animator::OnEnable() {
  defaultPending_ = true;
  // States added after the component (outside a build) are there by Start.
  if (HasState(DefaultState())) PlayDefault(false);
}

void Animator::Start() {
  if (defaultPending_) PlayDefault(true);
}

// Only Start asks for the warning, since by then the state should have been added. Without any
// default name it returns quietly.
bool Animator::PlayDefault(bool warn) {
  const std::string& name = DefaultState();
  if (name.empty()) return false;
  if (!HasState(name)) {
    if (warn)
      Log::Warning("Animator on '{}': default state '{}' does not exist", GetGameObject().Name(),
                   name);
    defaultPending_ = false;
    return false;
  }
  return Play(name);
}

void Animator::LateUpdate() {
  if (!playing_) return;
  const Time& time = GetWorld().GetTime();
  if (time.FrameCount() == startFrame_) {
    playback_.Apply();
    return;
  }
  double seconds = useRealTime ? time.RealDeltaTime() : time.DeltaTime();
  // A chain of states that all end within one frame is cut short rather than spun forever.
  for (std::size_t hops = 0; hops <= states_.size(); ++hops) {
    const AnimatorState& state = *Current();
    const double rate = static_cast<double>(speed_) * state.speed;
    // `left` is in clip seconds, so it is divided by the rate before the next state uses it: 0.1 s
    // left at rate 2 is 0.05 s of real time, which a next state at rate 1 plays as 0.05 s.
    const auto left = playback_.Advance(seconds * rate);
    playback_.Apply();
    if (!left) return;

    playing_ = false;
    // Names are copied because a handler may add or replace states, which can invalidate `state`.
    const std::string ended = state.name;
    const std::string next = state.next;
    const std::uint64_t changes = changes_;
    onStateEnded.Invoke(ended);
    if (changes_ != changes || next.empty()) return;  // a handler chose what happens next
    const int index = IndexOf(next);
    if (index < 0) {
      Log::Warning("Animator on '{}': state '{}' goes on to '{}', which does not exist",
                   GetGameObject().Name(), ended, next);
      return;
    }
    // Enter sets `startFrame_` to this frame, but the loop goes on without testing it, so the
    // leftover time is still played now.
    Enter(index);
    // The real time left after the end, played in the next state.
    seconds = rate > 0 ? *left / rate : 0;
  }
  // Reached only when the hops run out: two states allow three passes, then the state entered last
  // shows its current pose and goes on next frame.
  playback_.Apply();
}

const AnimatorState* Animator::Find(std::string_view name) const {
  const int i = IndexOf(name);
  return i >= 0 ? &states_[i] : nullptr;
}

int Animator::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

const AnimatorState* Animator::Current() const {
  return current_ >= 0 && current_ < static_cast<int>(states_.size()) ? &states_[current_]
                                                                      : nullptr;
}

// Needs a valid index. It neither applies the pose nor clears the pending default; Play does both.
void Animator::Enter(int index) {
  const AnimatorState& state = states_[index];
  current_ = index;
  ++changes_;
  playback_.Begin(ClipBinding(state.clip, GetGameObject(), alphaTarget),
                  state.loop.value_or(state.clip->Loop()));
  playing_ = true;
  startFrame_ = GetWorld().GetTime().FrameCount();
}

}  // namespace Engine
