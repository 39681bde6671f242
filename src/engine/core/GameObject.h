#pragma once
// A node of a scene's object tree. It owns its children and its components; everything else
// holds it through a Ref. Destroy is deferred to the end of the frame step.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return world_; }
  Scene& GetScene() const { return *scene_; }

  // Tree.
  GameObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject& CreateChild(std::string name);
  // Moves this object under `parent` (null: a root of its scene), keeping its world position
  // when asked to.
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  // A descendant by a "/"-separated path of names, or null.
  GameObject* Find(std::string_view path) const;
  GameObject& Root();
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Activation.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyRequested() const { return destroyRequested_; }

  // Components.
  template <typename T, typename... Args>
  requires std::is_base_of_v<Component, T> T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // Depth first, this object included; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  friend class Scene;

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  // Brings hooks up to date after a change of activity or after a deferred build.
  void RefreshHierarchy(bool parentActive);
  void WakeAndEnableComponents();
  void DisableComponents();
  // Destroy-time teardown of the whole subtree: OnDisable of live components, then OnDestroy.
  void TearDown();
  std::unique_ptr<GameObject> DetachChild(GameObject* child);
  void RemoveComponentNow(Component* component);
  void SetSceneRecursive(Scene* scene);

  World& world_;
  Scene* scene_;
  std::string name_;
  int layer_ = 0;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
};

}  // namespace Engine
