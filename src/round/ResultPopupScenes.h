#pragma once
// The scenes of the "Win" and "Lose" pop-ups.
namespace Engine {
class Scene;
}

namespace QuarvFindDifference::Gameplay {

void BuildWinScene(Engine::Scene& scene);
void BuildLoseScene(Engine::Scene& scene);

}  // namespace QuarvFindDifference::Gameplay
