#pragma once
// The bridge's view of the settings store's saves ("saves" in state) and, in development
// builds, a full disk on demand (the "storage" command).
namespace App {

class AutomationBridge;

void RegisterStorageAutomation(AutomationBridge& bridge);

}  // namespace App
