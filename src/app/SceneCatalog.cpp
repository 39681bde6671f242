#include "app/SceneCatalog.h"

#include "app/gallery/EngineGallery.h"
#include "engine/core/World.h"
#include "screenstack/DemoScenes.h"

namespace App {

void RegisterScenes(Engine::World& world) {
  // The boot screen has no content yet: an empty scene keeps the loop, saves and log honest.
  world.RegisterScene("Main", [](Engine::Scene& scene) { scene.CreateObject("MainRoot"); });
  world.RegisterScene(Gallery::kSceneName, Gallery::Build);
  Ovix::View::RegisterDemoScenes(world);
}

}  // namespace App
