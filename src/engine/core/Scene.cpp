/*
 * Owns the root objects of one scene and passes that ownership on when a root moves elsewhere.
 * Roots enter at the end of the list through CreateObject or AdoptRoot, so searches meet them in
 * that order. TearDown must come before destruction, because the destructor just drops the roots
 * without calling their TearDown.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/World.h"

namespace Engine {

Scene::Scene(World& world, std::string name, int handle, bool persistent)
    : world_(world), name_(std::move(name)), handle_(handle), persistent_(persistent) {}

Scene::~Scene() {
  roots_.clear();
}

GameObject& Scene::CreateObject(std::string name) {
  auto object = std::make_unique<GameObject>(world_, *this, std::move(name));
  GameObject& ref = *object;
  roots_.push_back(std::move(object));
  // Inside a build scope the object is noted here, so that its waking can wait until the outermost
  // scope ends.
  if (world_.IsBuilding()) world_.NoteBuilt(&ref);
  return ref;
}

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    // For "Menu/Panel/Title" the root "Menu" is asked for "Panel/Title". Root names may repeat, so
    // a miss here moves on to the next root of that name.
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(),
                         [root](const std::unique_ptr<GameObject>& p) { return p.get() == root; });
  assert(it != roots_.end() && "DetachRoot: not a root of this scene");
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
  root->parent_ = nullptr;
  root->SetSceneRecursive(this);
  roots_.push_back(std::move(root));
}

void Scene::TearDown() {
  // By index: OnDestroy hooks may create objects (they are torn down too).
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->TearDown();
  roots_.clear();
}

}  // namespace Engine
