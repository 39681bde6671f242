/*
 * Makes object trees by name: Register stores a builder, and Instantiate runs a copy of it on a
 * new object.
 */
#include "screenstack/TemplateRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Ovix::View {

void TemplateRegistry::Register(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
}

Engine::GameObject* TemplateRegistry::Instantiate(const std::string& name,
                                                  Engine::GameObject* parent) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Engine::Log::Error("No packaged template named \"{}\"", name);
    return nullptr;
  }
  // A copy: the builder may register further templates while it runs.
  Builder builder = it->second;
  Engine::GameObject& root = world_.Instantiate(
      [&](Engine::GameObject& object) {
        // Set before the builder runs, so a builder that names its root itself has the last word.
        object.SetName(name);
        builder(object);
      },
      parent);
  return &root;
}

}  // namespace Ovix::View
