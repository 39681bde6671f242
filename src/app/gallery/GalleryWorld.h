#pragma once
// The world half of the engine gallery: one picture seen through two cameras (as a round shows
// its two copies), each camera with pinch zoom and drag kept inside the picture, and a particle
// burst wherever the world is tapped.
namespace Engine {
class Scene;
}

namespace App::Gallery {

void BuildWorld(Engine::Scene& scene);

}  // namespace App::Gallery
