#pragma once
// The menus' part of the bridge's "state": the open pop-ups.
namespace App {

class AutomationBridge;

void RegisterMenuAutomation(AutomationBridge& bridge);

}  // namespace App
