/*
 * Builds and reshapes the object tree and decides when component hooks run. Ownership runs down
 * the tree, while parent_ and scene_ are plain back pointers that a move has to update. Changes of
 * activity pass through RefreshHierarchy, which compares the cached activeInHierarchy_ with the
 * new state and wakes or disables components when they differ. Hooks may change the tree while it
 * is being walked, so the loops that call them go by index, and flags are set before the hook they
 * guard.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Hooks.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : world_(world), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children first, then components, so a component's destructor still sees its object whole.
  children_.clear();
  components_.clear();
}

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(world_, *scene_, std::move(name));
  GameObject& ref = *child;
  child->parent_ = this;
  child->activeInHierarchy_ = activeInHierarchy_;
  children_.push_back(std::move(child));
  if (world_.IsBuilding()) world_.NoteBuilt(&ref);
  return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  // During a build no hook runs here; the object is only reported to the world.
  if (world_.IsBuilding()) {
    world_.NoteBuilt(this);
    return;
  }
  if (!activeInHierarchy_) return;
  // Set before the hook, so switching the object off and on inside Awake cannot run Awake again.
  c->awoken_ = true;
  detail::CallHook(*c, detail::Hook::Awake);
  // Tested after Awake, which may have disabled the component or deactivated the object.
  if (c->enabled_ && !c->destroyed_ && activeInHierarchy_) c->BecomeLive();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Children depend only on this result and their own flag, so an unchanged result ends the walk
  // here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    if (!world_.IsBuilding())
      WakeAndEnableComponents();
    else
      world_.NoteBuilt(this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHierarchy(true);
  } else {
    DisableComponents();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHierarchy(false);
  }
}

void GameObject::WakeAndEnableComponents() {
  // By index: a hook may add components, which then wake on their own.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!activeInHierarchy_) return;  // a hook switched the object off again
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      detail::CallHook(*c, detail::Hook::Awake);
    }
    if (c->enabled_ && !c->destroyed_ && activeInHierarchy_) c->BecomeLive();
  }
}

void GameObject::DisableComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->StopBeingLive();
}

void GameObject::TearDown() {
  destroyRequested_ = true;
  if (activeInHierarchy_) {
    activeInHierarchy_ = false;
    DisableComponents();
  }
  // Children finish their whole teardown before this object's own OnDestroy hooks run.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->TearDown();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    c->StopBeingLive();
    if (c->awoken_ && !c->destroyed_) {
      // Set before the hook, so GetComponent no longer returns this component and a nested
      // teardown does not repeat OnDestroy.
      c->destroyed_ = true;
      detail::CallHook(*c, detail::Hook::OnDestroy);
    }
    c->destroyed_ = true;
  }
}

void GameObject::RemoveComponentNow(Component* c) {
  c->StopBeingLive();
  if (c->awoken_ && !c->destroyed_) {
    c->destroyed_ = true;
    detail::CallHook(*c, detail::Hook::OnDestroy);
  }
  c->destroyed_ = true;
  auto it = std::find_if(components_.begin(), components_.end(),
                         [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  if (it != components_.end()) components_.erase(it);
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  auto it =
      std::find_if(children_.begin(), children_.end(),
                   [child](const std::unique_ptr<GameObject>& p) { return p.get() == child; });
  assert(it != children_.end() && "DetachChild: not a child of this object");
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Ownership passes through a local pointer, which keeps the object alive between its old list and
// its new one. Activity is refreshed last, so hooks see the final parent, scene and position.
void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    assert(p != this && "SetParent: an object cannot become its own descendant");
  // Read before detaching, while the old parent still counts towards it.
  const Vec3 world = transform_.Position();
  std::unique_ptr<GameObject> self =
      parent_ ? parent_->DetachChild(this) : scene_->DetachRoot(this);
  if (parent) {
    self->parent_ = parent;
    if (parent->scene_ != scene_) SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    scene_->AdoptRoot(std::move(self));
  }
  if (keepWorldPosition) transform_.SetPosition(world);
  RefreshHierarchy(parent ? parent->activeInHierarchy_ : true);
}

// Takes one name per round: "Panel/Title" looks for Panel among the children, then for Title among
// Panel's. The first child with a matching name is followed without trying later namesakes, and
// inactive objects are found too.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : node->children_)
      if (child->name_ == head) {
        next = child.get();
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object, which counts as not found.
  return const_cast<GameObject*>(node == this ? nullptr : node);
}

GameObject& GameObject::Root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index is the final position, as the object is taken out before it is put back: in A B C D,
// moving A to 2 gives B C A D. Out-of-range values go to the nearest end, so 9 becomes 3 here.
void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const int from = SiblingIndex();
  if (from < 0) return;
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

}  // namespace Engine
