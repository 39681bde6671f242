/*
 * Moves a component in and out of the live state and ties its timed sequences to that state.
 * BecomeLive and StopBeingLive do nothing when repeated, and SetEnabled calls them only for an
 * awoken component on an active object. The world's scheduler owns the sequences; routines_ only
 * points at them.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Hooks.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {

Component::~Component() {
  // Normally stopped when the component stopped being live; this covers world teardown.
  while (!routines_.empty()) {
    Routine* r = routines_.back();
    r->scheduler->Stop(r);
    // Stop merely marks a sequence that is running and leaves it listed, so it is dropped here or
    // the loop would not end.
    if (!routines_.empty() && routines_.back() == r) routines_.pop_back();
  }
}

Transform& Component::GetTransform() const {
  return gameObject_->GetTransform();
}
World& Component::GetWorld() const {
  return gameObject_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (destroyed_ || !awoken_ || !gameObject_->ActiveInHierarchy()) return;
  if (enabled)
    BecomeLive();
  else
    StopBeingLive();
}

void Component::BecomeLive() {
  if (live_) return;
  live_ = true;
  World& world = GetWorld();
  world.RegisterLive(this);
  if (!started_) world.QueueStart(this);
  detail::CallHook(*this, detail::Hook::OnEnable);
}

void Component::StopBeingLive() {
  if (!live_) return;
  // Cleared before the sequences stop and OnDisable runs, so neither can start a new sequence on
  // the way out.
  live_ = false;
  GetWorld().UnregisterLive(this);
  StopAllCoroutines();
  detail::CallHook(*this, detail::Hook::OnDisable);
}

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
  if (!live_) {
    Log::Error("Cannot start a timed sequence on {}: the component is not active",
               gameObject_->Name());
    return {};
  }
  return GetWorld().Coroutines().Start(*this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
  // An empty handle has id 0 and matches nothing, since the scheduler numbers sequences from 1.
  auto it = std::find_if(routines_.begin(), routines_.end(),
                         [&](Routine* r) { return r->id == handle.Id(); });
  if (it != routines_.end()) (*it)->scheduler->Stop(*it);
}

void Component::StopAllCoroutines() {
  // Copy: stopping edits the list, and a running sequence stays listed until it suspends.
  std::vector<Routine*> copy = routines_;
  for (Routine* r : copy) r->scheduler->Stop(r);
}

bool Component::IsRunning(CoroutineHandle handle) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](Routine* r) { return r->id == handle.Id() && !r->stopRequested; });
}

}  // namespace Engine
