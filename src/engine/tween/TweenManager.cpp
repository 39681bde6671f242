/*
 * Owns a world's tweens and steps them from a callback registered for the Tweens frame phase.
 * Ending a tween and freeing it are separate steps: the kill calls end tweens in place, and
 * Advance erases the dead ones once its pass is over. Dead tweens can therefore still be in the
 * list, which is why kills and queries test IsAlive first.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {

TweenManager::TweenManager(World& world) : world_(world) {
  system_ = world_.AddSystem(FramePhase::Tweens, [this] {
    const Time& t = world_.GetTime();
    Advance(t.DeltaTime(), t.RealDeltaTime());
  });
}

TweenManager::~TweenManager() {
  // The registered callback captures this, so it must not outlive the manager.
  world_.RemoveSystem(system_);
}

Tween& TweenManager::Add(std::unique_ptr<Tween> tween) {
  // The list holds pointers, so the returned reference survives growth of the vector, but not the
  // erase in Advance once the tween is dead.
  tweens_.push_back(std::move(tween));
  return *tweens_.back();
}

namespace {
bool IdMatches(const TweenId& a, const TweenId& b) {
  // An unset id matches nothing, not even another unset id; otherwise killing by an empty id would
  // end the tweens that were never given one.
  return !std::holds_alternative<std::monostate>(a) && a == b;
}
}  // namespace

int TweenManager::Kill(const TweenId& id, bool complete) {
  int n = 0;
  // By index: OnComplete may add tweens.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.IsAlive() && IdMatches(t.Id(), id)) {
      t.Kill(complete);
      ++n;
    }
  }
  return n;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  int n = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.IsAlive() && t.TargetIs(target)) {
      t.Kill(complete);
      ++n;
    }
  }
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  // The size is read again each round, so a live tween added by a completion callback is ended by
  // the same call.
  for (std::size_t i = 0; i < tweens_.size(); ++i)
    if (tweens_[i]->IsAlive()) {
      tweens_[i]->Kill(complete);
      ++n;
    }
  return n;
}

bool TweenManager::IsTweening(const TweenId& id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& t) {
    return t->IsAlive() && IdMatches(t->Id(), id);
  });
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(),
                    [](const std::unique_ptr<Tween>& t) { return t->IsAlive(); }));
}

void TweenManager::Advance(float gameDelta, float realDelta) {
  // Tweens made during this pass start on the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    t.Advance(t.IsRealTime() ? realDelta : gameDelta);
  }
  // Erasing waits until the loop is done, as it would shift the indices; it also frees tweens
  // ended earlier by the kill calls.
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->IsAlive(); });
}

}  // namespace Engine
