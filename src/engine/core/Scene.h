#pragma once
// A loaded scene: a named forest of root objects. Scenes are built by functions registered by
// name with the world; the persistent scene holds objects that survive scene loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

class World;

class Scene {
 public:
  Scene(World& world, std::string name, int handle, bool persistent);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  bool IsPersistent() const { return persistent_; }
  World& GetWorld() const { return world_; }

  GameObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // A root object by name, or a descendant by "Root/Child" path; null when absent.
  GameObject* Find(std::string_view path) const;

 private:
  friend class World;
  friend class GameObject;

  std::unique_ptr<GameObject> DetachRoot(GameObject* root);
  void AdoptRoot(std::unique_ptr<GameObject> root);
  void TearDown();

  World& world_;
  std::string name_;
  int handle_;
  bool persistent_;
  bool loaded_ = false;
  bool unloadRequested_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
