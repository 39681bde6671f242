#pragma once
// Every scene the game can load by name.
namespace Engine {
class World;
}

namespace App {

void RegisterScenes(Engine::World& world);

}  // namespace App
