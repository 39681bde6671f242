#include "app/automation/StateFields.h"

#include "app/automation/AutomationBridge.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "platform/firebase/DesktopFirebaseApp.h"

namespace App {

void RegisterGameAutomation(AutomationBridge& bridge, Engine::World& world) {
  bridge.AddStateField("scenes", [&world] {
    nlohmann::json names = nlohmann::json::array();
    for (Engine::Scene* scene : world.Scenes()) names.push_back(scene->Name());
    return names;
  });
  // Analytics events that reached the desktop client since the previous call.
  bridge.AddCommand("events", [](const nlohmann::json&) {
    nlohmann::json events = nlohmann::json::array();
    auto* client = dynamic_cast<Platform::Firebase::DesktopFirebaseApp*>(
        Platform::Firebase::FirebaseApp::DefaultInstance());
    if (client)
      for (auto& event : client->GetAnalytics().TakeEvents())
        events.push_back(
            {{"name", event.name},
             {"params", nlohmann::json::parse(event.params.dump(
                            -1, ' ', false, nlohmann::json::error_handler_t::replace))}});
    return nlohmann::json{{"events", events}};
  });
}

}  // namespace App
