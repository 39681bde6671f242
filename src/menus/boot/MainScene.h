#pragma once
// Builds the "Main" scene: the boot screen with its title, magnifying glass and loading bar.
namespace Engine {
class Scene;
}

void BuildMainScene(Engine::Scene& scene);
