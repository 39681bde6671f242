#pragma once
// Every scene the game can load by name.
#include <string>
#include <vector>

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
// The sets of the UI art a run that starts with `scene` draws from first (decoded while the
// game starts; the others decode when a screen first needs them).
std::vector<std::string> UiArtSetsOfFirstScreens(const std::string& scene);

}  // namespace App
