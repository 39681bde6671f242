#pragma once
// The ads' part of the automation bridge: the "ads" state field and, in development builds, the
// "ad" command that calls the ads manager directly.
namespace Engine {
class World;
}

namespace App {

class AutomationBridge;

void RegisterAdsAutomation(AutomationBridge& bridge, Engine::World& world);

}  // namespace App
