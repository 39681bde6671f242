#include "app/automation/StateFields.h"

#include "app/automation/AutomationBridge.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace App {

void RegisterGameAutomation(AutomationBridge& bridge, Engine::World& world) {
  bridge.AddStateField("scenes", [&world] {
    nlohmann::json names = nlohmann::json::array();
    for (Engine::Scene* scene : world.Scenes()) names.push_back(scene->Name());
    return names;
  });
}

}  // namespace App
