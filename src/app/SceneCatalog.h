#pragma once
// Every scene the game can load by name.
namespace Engine {
class World;
}

namespace App {
struct Options;
}

namespace App {

void RegisterScenes(Engine::World& world);
// Loads the scene the command line asks for; the game screen goes through the screen stack with
// the stage given by --stage.
void StartFirstScene(Engine::World& world, const Options& options);

}  // namespace App
