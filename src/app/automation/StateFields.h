#pragma once
// Wires the game's subsystems into the automation bridge: the fields of the "state" reply and
// the commands that belong to a subsystem ("events"...). Kept here so the subsystems need not
// know the bridge.
namespace Engine {
class World;
}

namespace App {

class AutomationBridge;

void RegisterGameAutomation(AutomationBridge& bridge, Engine::World& world);

}  // namespace App
