#pragma once
// The remote configuration's part of the bridge's "state".
namespace App {

class AutomationBridge;

void RegisterRemoteConfigAutomation(AutomationBridge& bridge);

}  // namespace App
