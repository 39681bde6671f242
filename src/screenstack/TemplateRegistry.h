#pragma once
// The packaged templates of the live world: builder functions registered by name that make an
// object tree. Instantiating one calls its builder.
#include <functional>
#include <map>
#include <string>

#include "engine/core/World.h"

namespace Engine {
class GameObject;
}

namespace Ovix::View {

class TemplateRegistry final : public Engine::WorldService {
 public:
  using Builder = std::function<void(Engine::GameObject& root)>;

  explicit TemplateRegistry(Engine::World& world) : world_(world) {}
  static TemplateRegistry& Of(Engine::World& world) { return world.Service<TemplateRegistry>(); }

  // Replaces a template of the same name.
  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return builders_.contains(name); }
  // The new tree's root (under `parent`, or a root of the active scene), or null with an error
  // for an unknown name.
  Engine::GameObject* Instantiate(const std::string& name, Engine::GameObject* parent = nullptr);

 private:
  Engine::World& world_;
  std::map<std::string, Builder> builders_;
};

}  // namespace Ovix::View
