#pragma once
// The package's parts in the automation bridge: {"cmd":"parts"} makes parts of the desktop's
// whole package behave as the browser's do before they arrive, so tests and bug reports can play
// a slow or absent network. "withhold" (names) keeps parts away, "offline" makes a withheld part
// fail instead of staying on its way, "release" (names) lets parts arrive. The reply lists what the
// game asked for and fetched ahead so far.
namespace Engine {
class World;
}

namespace App {

class AutomationBridge;

void RegisterPackageAutomation(AutomationBridge& bridge, Engine::World& world);

}  // namespace App
