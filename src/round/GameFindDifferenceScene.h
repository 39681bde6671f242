#pragma once
// Builds the "GameFindDifference" scene: the screen's controller and canvas, the two picture
// copies with their hit boxes and cameras, the round rules with their templates, the effect
// layer and the HUD (level, timer, hint button, wanted list, end message).
namespace Engine {
class Scene;
}

namespace QuarvFindDifference::Gameplay {

void BuildGameFindDifferenceScene(Engine::Scene& scene);
// For a game screen asked for now and built once the screen before it has faded out: its UI
// art starts decoding beside the main thread meanwhile, so the build does not wait for it.
void PrepareGameFindDifferenceScene();

}  // namespace QuarvFindDifference::Gameplay
