/*
 * Subscribes to the button or toggle on its own object at Start and passes each notification to
 * FirebaseManager, which drops the event while the client is not ready.
 */
#include "analytics/LogFirebaseEventOnClick.h"

#include "analytics/FirebaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

void LogFirebaseEventOnClick::Start() {
  // With this off nothing is subscribed, and events are logged only if other code calls LogClick.
  if (!autoAddListener) return;
  Engine::GameObject& object = GetGameObject();
  if (uiType == UIType::Button) {
    if (auto* button = object.GetComponent<Engine::Button>())
      button->onClick.Add([this] { LogClick(); }, this);
    else
      Engine::Log::Warning("{} LogFirebaseEventOnClick No button component", object.Name());
    return;
  }
  // Reached for a uiType other than Button, as that case has returned.
  if (auto* toggle = object.GetComponent<Engine::Toggle>())
    toggle->onValueChanged.Add([this](bool isOn) { LogClick(isOn); }, this);
  else
    Engine::Log::Warning("{} LogFirebaseEventOnClick No toggle component", object.Name());
}

void LogFirebaseEventOnClick::LogClick() {
  FirebaseManager::LogEvent(eventName);
}

void LogFirebaseEventOnClick::LogClick(bool isOn) {
  FirebaseManager::LogEvent(isOn ? eventName : eventName_ToggleOff);
}
