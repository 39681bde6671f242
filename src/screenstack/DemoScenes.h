#pragma once
// The package's runnable demo: "DMain" starts it; "DTop", "DSelect", "DGame", "DPopup",
// "DLegacyPopup", "DTemplate" and the overlay "DLoading" are its screens.
namespace Engine {
class World;
}

namespace Ovix::View {

void RegisterDemoScenes(Engine::World& world);

}  // namespace Ovix::View
