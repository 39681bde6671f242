#pragma once
// Behaviour attached to a GameObject. The world calls the lifecycle hooks; a component never
// calls them itself. A component is "live" while it is enabled on an object active in the tree.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class World;
struct Routine;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live_; }

  // Starts a timed sequence owned by this component; it runs at once up to its first wait.
  // Refused (with an error logged) while the component is not live, as nothing could resume it.
  CoroutineHandle StartCoroutine(Coroutine coroutine);
  void StopCoroutine(CoroutineHandle handle);
  void StopAllCoroutines();
  bool IsRunning(CoroutineHandle handle) const;
  std::size_t RunningCoroutines() const { return routines_.size(); }

 protected:
  Component() = default;

  // Once, when the object is first active in the tree (after the whole scene or template is built).
  virtual void Awake() {}
  // Each time the component becomes live.
  virtual void OnEnable() {}
  // Once, before the first Update, at the start of the frame after it became live.
  virtual void Start() {}
  // Every frame while live, after the touch events.
  virtual void Update() {}
  // Every frame while live, after the timed sequences and tweens.
  virtual void LateUpdate() {}
  // Each time the component stops being live (switched off, object deactivated, destroyed).
  virtual void OnDisable() {}
  // Once, when the component or its object is destroyed, if Awake ran.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend class CoroutineScheduler;

  void BecomeLive();
  void StopBeingLive();

  GameObject* gameObject_ = nullptr;
  std::vector<Routine*> routines_;
  std::size_t liveSlot_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace Engine
