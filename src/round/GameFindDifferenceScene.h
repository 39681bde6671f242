#pragma once
// Builds the "GameFindDifference" scene: the screen's controller and canvas, the two picture
// copies with their hit boxes and cameras, the round rules with their templates, the effect
// layer and the HUD (level, timer, hint button, wanted list, end message).
namespace Engine {
class Scene;
}

namespace QuarvFindDifference::Gameplay {

void BuildGameFindDifferenceScene(Engine::Scene& scene);

}  // namespace QuarvFindDifference::Gameplay
