/*
 * Reports the remote configuration by listing the keys of the default Firebase app whenever the
 * field is read, each value as text next to the name of its source.
 */
#include "app/automation/RemoteConfigStateFields.h"

#include "ads/FirebaseRemoteConfigHelper.h"
#include "app/automation/AutomationBridge.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/RemoteConfig.h"

namespace App {

void RegisterRemoteConfigAutomation(AutomationBridge& bridge) {
  // Whether this run's fetch has ended, and every value the game can read with its source.
  bridge.AddStateField("remoteConfig", [] {
    nlohmann::json values = nlohmann::json::object();
    // Without a default app `values` stays an empty object; `fetched` is still reported, since it
    // comes from the helper and not from the app.
    if (auto* app = Platform::Firebase::FirebaseApp::DefaultInstance()) {
      const Platform::Firebase::RemoteConfig& config = app->GetRemoteConfig();
      for (const std::string& key : config.GetKeys()) {
        const Platform::Firebase::RemoteConfigValue value = config.GetValue(key);
        values[key] = {{"value", value.AsString()},
                       {"source", std::string(ValueSourceName(value.Source()))}};
      }
    }
    return nlohmann::json{{"fetched", FirebaseRemoteConfigHelper::FetchCompleted()},
                          {"values", values}};
  });
}

}  // namespace App
